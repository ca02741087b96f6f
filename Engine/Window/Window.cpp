/*
 * Opens an SDL window with an OpenGL ES 3.0 context and serves it through each frame. Attach hooks
 * PollEvents into the runtime's input phase; PollEvents drains the SDL queue, handles quit and
 * focus itself and hands the rest to FeedInput, and Present swaps the buffers. The constructor
 * acquires the video subsystem, the window and the context in that order, and the destructor
 * releases them in reverse.
 */
#include "Engine/Window/Window.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <string_view>

#include "Engine/Input/Input.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Window/InputEvents.h"

namespace Engine {
namespace {

/// SDL falls back to its offscreen driver when no screen answers; only a caller who asked for it
/// by SDL_VIDEODRIVER may have it, anyone else has no display.
bool offscreenAskedFor() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return driver && std::string_view(driver) == "offscreen";
}

}  // namespace

// Holds the SDL handles here so that the header needs no SDL types.
struct Window::Platform {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

Window::Window(const Options& options) : _platform(std::make_unique<Platform>()) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw NoDisplay();
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !offscreenAskedFor()) {
        // The destructor does not run when the constructor throws, so each failure path undoes by
        // hand what has been set up so far.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw NoDisplay();
    }
    // The attributes must be set before SDL_CreateWindow, because SDL chooses the window's pixel
    // format and the context's version from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    _platform->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                         SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (_platform->window) _platform->context = SDL_GL_CreateContext(_platform->window);
    // Covers both failures: without a window no context is tried, so it is still null.
    if (!_platform->context) {
        // Copied before the cleanup, since further SDL calls can replace the error text.
        std::string why = SDL_GetError();
        if (_platform->window) SDL_DestroyWindow(_platform->window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot open an OpenGL ES 3.0 window: " + why);
    }
    // The swap interval applies to the current context, which SDL_GL_CreateContext has just made
    // current.
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    SDL_StopTextInput();  // on by default on some platforms; Input::BeginTextEntry turns it on
}

Window::~Window() {
    SDL_GL_DeleteContext(_platform->context);
    SDL_DestroyWindow(_platform->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Attach(Runtime& runtime) {
    runtime.OnPhase(FramePhase::Input, [this, &runtime] { PollEvents(runtime); });
}

void Window::PollEvents(Runtime& runtime) {
    // The platform's text input (and with it an on-screen keyboard) is on only while a field asks.
    if (Input::TextEntryActive() != (SDL_IsTextInputActive() == SDL_TRUE)) {
        Input::TextEntryActive() ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    // Measured once before the loop, so every event taken in this call is converted with the same
    // sizes.
    WindowMetrics metrics;
    int width = 0, height = 0;
    SDL_GetWindowSize(_platform->window, &width, &height);
    metrics.window = {width, height};
    metrics.drawable = {Width(), Height()};
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                runtime.Quit();
                break;
            case SDL_WINDOWEVENT:
                // Checking _focused makes SetPaused run only on a change; a repeated focus event
                // does nothing.
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && _focused) {
                    _focused = false;
                    runtime.SetPaused(true);
                } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && !_focused) {
                    _focused = true;
                    runtime.SetPaused(false);
                }
                break;
            default:
                FeedInput(event, metrics);
                break;
        }
    }
}

void Window::Present() {
    SDL_GL_SwapWindow(_platform->window);
}

int Window::Width() const {
    int width = 0;
    SDL_GL_GetDrawableSize(_platform->window, &width, nullptr);
    return width;
}

int Window::Height() const {
    int height = 0;
    SDL_GL_GetDrawableSize(_platform->window, nullptr, &height);
    return height;
}

void Window::SetSize(int width, int height) {
    SDL_SetWindowSize(_platform->window, width, height);
}

}  // namespace Engine

#pragma once
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

class Runtime;

/// Thrown when a window is asked for and there is no screen to put it on.
class NoDisplay : public std::runtime_error {
public:
    NoDisplay() : std::runtime_error("no display: run with --headless, or set DISPLAY") {}
};

/// The game's one window and its OpenGL ES 3.0 context.
///
/// This is the only place that talks to the platform's windowing: it opens the window, keeps the
/// drawing context current, turns the platform's events into the engine's (quit, pause on focus
/// loss, resize, keys, mouse, touch, typed text) once a frame in the input phase, and shows each
/// finished picture. A hidden window serves tests and benchmarks, which draw with
/// SDL_VIDEODRIVER=offscreen.
class Window {
public:
    struct Options {
        std::string title = "Alpaca Isles";
        int width = 1280;
        int height = 720;
        bool hidden = false;
        /// Off when measuring frame times.
        bool vsync = true;
    };

    /// Throws NoDisplay without a screen, std::runtime_error when the context cannot be made.
    explicit Window(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Polls the events in every frame's input phase; the window must outlive the runtime's frames.
    void Attach(Runtime& runtime);
    /// Takes the events waiting now and acts on them for `runtime`.
    void PollEvents(Runtime& runtime);
    /// Shows the picture drawn since the last call.
    void Present();

    /// The drawable size in pixels.
    int Width() const;
    int Height() const;
    void SetSize(int width, int height);
    bool HasFocus() const { return _focused; }

private:
    struct Platform;
    std::unique_ptr<Platform> _platform;
    bool _focused = true;
};

}  // namespace Engine

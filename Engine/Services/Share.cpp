/*
 * Passes text to and from the system clipboard through SDL, with a mutex-guarded copy of the last
 * shared text to fall back on when no window is open.
 */
#include "Engine/Services/Share.h"

// SDL2 holds the window, and with it the system clipboard.
#include <SDL2/SDL.h>

#include <mutex>

#include "Engine/Log/Log.h"

namespace Engine::Share {
namespace {

std::mutex lock;
std::string remembered;

bool WindowOpen() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_GL_GetCurrentWindow() != nullptr;
}

}  // namespace

void Text(const std::string& text) {
    {
        std::lock_guard guard(lock);
        remembered = text;
    }
    if (WindowOpen() && SDL_SetClipboardText(text.c_str()) != 0)
        Log::Warning(std::string("the clipboard refused the text: ") + SDL_GetError());
}

std::string Clipboard() {
    if (WindowOpen()) {
        char* text = SDL_GetClipboardText();
        // SDL may return null, which std::string cannot be built from.
        std::string copy = text ? text : "";
        SDL_free(text);
        return copy;
    }
    std::lock_guard guard(lock);
    return remembered;
}

}  // namespace Engine::Share

#include "Engine/Window/KeyMapping.h"

#include <SDL2/SDL_keycode.h>

#include <utility>

namespace Engine {

std::optional<std::string_view> KeyName(int platformKey) {
    static constexpr std::pair<int, std::string_view> keys[] = {
        {SDLK_w, "W"},
        {SDLK_a, "A"},
        {SDLK_s, "S"},
        {SDLK_d, "D"},
        {SDLK_f, "F"},
        {SDLK_m, "M"},
        {SDLK_1, "Alpha1"},
        {SDLK_2, "Alpha2"},
        {SDLK_3, "Alpha3"},
        {SDLK_SPACE, "Space"},
        {SDLK_ESCAPE, "Escape"},
        {SDLK_RETURN, "Return"},
        {SDLK_UP, "Up"},
        {SDLK_DOWN, "Down"},
        {SDLK_LEFT, "Left"},
        {SDLK_RIGHT, "Right"},
        {SDLK_LSHIFT, "LeftShift"},
        {SDLK_BACKSPACE, "Backspace"},
        {SDLK_TAB, "Tab"},
    };
    for (const auto& [code, name] : keys) {
        if (code == platformKey) return name;
    }
    return std::nullopt;
}

}  // namespace Engine

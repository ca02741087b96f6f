#include "Engine/Window/KeyMapping.h"

#include <SDL2/SDL_keycode.h>

#include <utility>

namespace Engine {

std::optional<KeyCode> KeyOf(int platformKey) {
    static constexpr std::pair<int, KeyCode> keys[] = {
        {SDLK_w, KeyCode::W},
        {SDLK_a, KeyCode::A},
        {SDLK_s, KeyCode::S},
        {SDLK_d, KeyCode::D},
        {SDLK_f, KeyCode::F},
        {SDLK_m, KeyCode::M},
        {SDLK_1, KeyCode::Alpha1},
        {SDLK_2, KeyCode::Alpha2},
        {SDLK_3, KeyCode::Alpha3},
        {SDLK_SPACE, KeyCode::Space},
        {SDLK_ESCAPE, KeyCode::Escape},
        {SDLK_RETURN, KeyCode::Return},
        {SDLK_UP, KeyCode::UpArrow},
        {SDLK_DOWN, KeyCode::DownArrow},
        {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_RIGHT, KeyCode::RightArrow},
        {SDLK_LSHIFT, KeyCode::LeftShift},
        {SDLK_BACKSPACE, KeyCode::Backspace},
        {SDLK_TAB, KeyCode::Tab},
    };
    for (const auto& [code, name] : keys) {
        if (code == platformKey) return name;
    }
    return std::nullopt;
}

}  // namespace Engine

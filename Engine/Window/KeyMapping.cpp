/*
 * Maps SDL key codes to KeyCode, first by offset within three contiguous runs, then by a linear
 * search of a small table; a key found in neither gives nullopt.
 */
#include "Engine/Window/KeyMapping.h"

#include <SDL2/SDL_keycode.h>

#include <utility>

namespace Engine {
namespace {

// Relies on KeyCode listing each run without gaps and in SDL's order: an enumerator inserted
// inside a run would shift every key after it.
KeyCode after(KeyCode first, int steps) {
    return static_cast<KeyCode>(static_cast<int>(first) + steps);
}

}  // namespace

std::optional<KeyCode> KeyOf(int platformKey) {
    // The letters, the digits and F1 to F12 run in order on both sides.
    if (platformKey >= SDLK_a && platformKey <= SDLK_z) return after(KeyCode::A, platformKey - SDLK_a);
    // SDLK_3 lies three past SDLK_0, so it gives the enumerator three past Alpha0.
    if (platformKey >= SDLK_0 && platformKey <= SDLK_9) return after(KeyCode::Alpha0, platformKey - SDLK_0);
    if (platformKey >= SDLK_F1 && platformKey <= SDLK_F12) return after(KeyCode::F1, platformKey - SDLK_F1);
    static constexpr std::pair<int, KeyCode> keys[] = {
        {SDLK_SPACE, KeyCode::Space},
        {SDLK_ESCAPE, KeyCode::Escape},
        {SDLK_RETURN, KeyCode::Return},
        {SDLK_BACKSPACE, KeyCode::Backspace},
        {SDLK_TAB, KeyCode::Tab},
        {SDLK_LSHIFT, KeyCode::LeftShift},
        {SDLK_RSHIFT, KeyCode::RightShift},
        {SDLK_UP, KeyCode::UpArrow},
        {SDLK_DOWN, KeyCode::DownArrow},
        {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_RIGHT, KeyCode::RightArrow},
        {SDLK_LCTRL, KeyCode::LeftControl},
        {SDLK_KP_PLUS, KeyCode::KeypadPlus},
        {SDLK_KP_MINUS, KeyCode::KeypadMinus},
    };
    for (const auto& [code, name] : keys) {
        if (code == platformKey) return name;
    }
    return std::nullopt;
}

}  // namespace Engine

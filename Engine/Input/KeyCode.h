#pragma once

namespace Engine {

/// The keys the game reads. Data files write them by name ("W", "Alpha1", "Escape").
/// The letters, the digits and F1 to F12 each run in order.
// clang-format off
enum class KeyCode {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Escape, Return, Backspace, Tab, LeftShift, RightShift,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    LeftControl, KeypadPlus, KeypadMinus
};
// clang-format on

}  // namespace Engine

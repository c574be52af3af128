#pragma once
#include <cstdint>

namespace eng {

// Keys by their place on the keyboard (a QWERTY layout's names), so WASD steer from the same
// spot on any layout. Escape doubles as the device back key.
enum class KeyCode : uint8_t {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Escape, Return, Backspace, Tab, Delete,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    BackQuote,
    Count
};

// The key for an SDL scancode (None for keys the game has no name for). The Android back button
// arrives as Escape.
[[nodiscard]] KeyCode KeyCodeFromScancode(int scancode);

}  // namespace eng

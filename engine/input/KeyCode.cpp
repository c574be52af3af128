/*
 * Translates SDL scancodes into KeyCode values. Letters, digits 1 to 9 and function keys are
 * mapped by their distance from the first key of their run, and whatever is left goes through a
 * switch that ends in None.
 */
#include "engine/input/KeyCode.h"

#include <SDL.h>

namespace eng {
namespace {

// Relies on both enums listing the run in the same order without gaps.
KeyCode Offset(KeyCode first, int delta) { return static_cast<KeyCode>(static_cast<int>(first) + delta); }

KeyCode NamedKey(int scancode) {
    switch (scancode) {
        case SDL_SCANCODE_SPACE: return KeyCode::Space;
        case SDL_SCANCODE_ESCAPE:
        // The back key shares Escape's code, so callers can't tell the two apart.
        case SDL_SCANCODE_AC_BACK: return KeyCode::Escape;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return KeyCode::Return;
        case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
        case SDL_SCANCODE_TAB: return KeyCode::Tab;
        case SDL_SCANCODE_DELETE: return KeyCode::Delete;
        case SDL_SCANCODE_UP: return KeyCode::UpArrow;
        case SDL_SCANCODE_DOWN: return KeyCode::DownArrow;
        case SDL_SCANCODE_LEFT: return KeyCode::LeftArrow;
        case SDL_SCANCODE_RIGHT: return KeyCode::RightArrow;
        case SDL_SCANCODE_LSHIFT: return KeyCode::LeftShift;
        case SDL_SCANCODE_RSHIFT: return KeyCode::RightShift;
        case SDL_SCANCODE_LCTRL: return KeyCode::LeftControl;
        case SDL_SCANCODE_RCTRL: return KeyCode::RightControl;
        case SDL_SCANCODE_LALT: return KeyCode::LeftAlt;
        case SDL_SCANCODE_RALT: return KeyCode::RightAlt;
        case SDL_SCANCODE_GRAVE: return KeyCode::BackQuote;
        default: return KeyCode::None;
    }
}

}  // namespace

KeyCode KeyCodeFromScancode(int scancode) {
    // C lies two after A in SDL, so the offset 2 gives KeyCode::C.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return Offset(KeyCode::A, scancode - SDL_SCANCODE_A);
    // SDL orders the digit row 1..9 then 0.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return Offset(KeyCode::Alpha1, scancode - SDL_SCANCODE_1);
    // KeyCode puts Alpha0 before Alpha1, unlike SDL, so 0 can't join the run above.
    if (scancode == SDL_SCANCODE_0) return KeyCode::Alpha0;
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
        return Offset(KeyCode::F1, scancode - SDL_SCANCODE_F1);
    return NamedKey(scancode);
}

}  // namespace eng

/*
 * Lets the base button handle a pointer event first, then raises onDown or onUp for button 0.
 */
#include "game/core/CustomButton.h"


namespace game {
void CustomButton::OnPointerDown(eng::PointerEventData& e) {
    eng::Button::OnPointerDown(e);
    if (e.button == 0) onDown.Invoke();
}

void CustomButton::OnPointerUp(eng::PointerEventData& e) {
    eng::Button::OnPointerUp(e);
    if (e.button == 0) onUp.Invoke();
}

}  // namespace game

/*
 * Extends the engine button with press and release events for pointer button 0.
 */
#include "game/core/CustomButton.h"

#include "engine/core/ComponentRegistry.h"

namespace game {
namespace {

const bool registered = eng::ComponentRegistry::Register<CustomButton>("CustomButton", [](auto& f) {
    f.template Base<eng::Button>();
});

}  // namespace

void CustomButton::OnPointerDown(eng::PointerEventData& e) {
    // The base handler runs first and for every pointer button; only onDown is filtered.
    eng::Button::OnPointerDown(e);
    if (e.button == 0) onDown.Invoke();
}

void CustomButton::OnPointerUp(eng::PointerEventData& e) {
    eng::Button::OnPointerUp(e);
    if (e.button == 0) onUp.Invoke();
}

}  // namespace game

/*
 * Handles pressing, tinting and scaling of controls, with buttons and toggles built on top. A
 * press sets the pressed flag and a release or disabling clears it, while clicks arrive separately
 * and check usability again. The tint is recomputed every LateUpdate, so a change to a CanvasGroup
 * higher up shows without any notification.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace eng {

bool Selectable::IsInteractable() const {
    if (!interactable || !isActiveAndEnabled()) return false;
    for (Transform* t = &transform(); t; t = t->parent())
        if (auto* group = t->gameObject().GetComponent<CanvasGroup>(); group && group->enabled() && !group->interactable)
            return false;
    return true;
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = Ref<Graphic>(GetComponent<Graphic>());
    restScale = transform().localScale();
}

void Selectable::LateUpdate() { ApplyLook(); }

void Selectable::ApplyLook() {
    Graphic* g = targetGraphic.Get();
    const bool usable = IsInteractable();
    if (g) g->tint = !usable ? disabledColor : pressed ? pressedColor : normalColor;
}

void Selectable::OnDisable() {
    // Only a held control has its scale put back, so disabling an idle one leaves its scale alone.
    if (pressed && pressedScale != 1.f) transform().SetLocalScale(restScale);
    pressed = false;
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != 0 || !IsInteractable()) return;
    pressed = true;
    if (pressedScale != 1.f) {
        // Taken at the press and not just in Awake, so a scale set in between is the one restored.
        restScale = transform().localScale();
        transform().SetLocalScale(restScale * pressedScale);
    }
    ApplyLook();
    Pressed(e);
}

void Selectable::OnPointerUp(PointerEventData& e) {
    // Usability is not checked here, so a control switched off while held still lets go and
    // regains its scale.
    if (e.button != 0 || !pressed) return;
    pressed = false;
    if (pressedScale != 1.f) transform().SetLocalScale(restScale);
    ApplyLook();
    Released(e);
}

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button == 0 && IsInteractable()) onClick.Invoke();
}

void Toggle::Start() { ShowGraphic(); }

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn = value;
    ShowGraphic();
}

// Setting the current value raises nothing. Otherwise the flag and graphic are updated first, so
// listeners already see the new state.
void Toggle::SetIsOn(bool value) {
    if (isOn == value) return;
    SetIsOnWithoutNotify(value);
    onValueChanged.Invoke(isOn);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.Get()) g->SetEnabled(isOn);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button == 0 && IsInteractable()) SetIsOn(!isOn);
}

}  // namespace eng

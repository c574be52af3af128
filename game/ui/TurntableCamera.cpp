#include "game/ui/TurntableCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/ui/Popup.h"

namespace game {

void TurntableCamera::Awake() {
    if (!cam)
        if (auto* found = GetComponent<eng::Camera>()) cam = eng::Ref<eng::Camera>(found);
}

// Popups are drawn in sibling order, so the top one is the last active child of the stack.
bool TurntableCamera::PopupOnTop() const {
    const Popup* popup = GetComponentInParent<Popup>();
    const eng::Transform* stack = popup ? popup->transform().parent() : nullptr;
    if (!stack) return true;
    for (int i = popup->transform().GetSiblingIndex() + 1; i < stack->childCount(); ++i)
        if (stack->GetChild(i).gameObject().activeSelf()) return false;
    return true;
}

void TurntableCamera::LateUpdate() {
    if (eng::Camera* c = cam.Get()) c->SetEnabled(PopupOnTop());
}

}  // namespace game

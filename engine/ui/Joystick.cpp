#include "engine/ui/Joystick.h"

#include "engine/core/GameObject.h"

namespace eng {

void Joystick::Awake() {
    // The ring is placed in the area's own space: anchoring it at the area's pivot makes its
    // anchored position exactly that space's coordinates.
    if (RectTransform* ring = background.Get()) {
        if (const RectTransform* area = GetComponent<RectTransform>()) ring->anchorMin = ring->anchorMax = area->pivot;
        restPosition = ring->anchoredPosition;
    }
    ShowRing(!hideWhenReleased);
}

void Joystick::OnDisable() {
    Release();
    external = glm::vec2(0.f);
    if (!externalPressed) return;
    externalPressed = false;
    onPointerUp.Invoke();
}

glm::vec2 Joystick::AreaPoint(const PointerEventData& e) const {
    const RectTransform* area = GetComponent<RectTransform>();
    const glm::vec2 canvasPoint = e.position / (e.scaleFactor > 0.f ? e.scaleFactor : 1.f);
    return area ? area->CanvasToLocal(canvasPoint) : canvasPoint;
}

// The ring's anchors meet (see Awake), so its size is its size delta: known before its first
// layout, which a hidden ring has not had.
float Joystick::Radius() const {
    const RectTransform* ring = background.Get();
    const glm::vec2 size = ring ? ring->sizeDelta : glm::vec2(0.f);
    return 0.5f * std::min(size.x, size.y) * handleRange;
}

void Joystick::OnPointerDown(PointerEventData& e) {
    if (activePointer >= 0 || e.button != 0) return;
    activePointer = e.pointerId;
    // The finger takes the stick over from the keys without a release in between.
    externalPressed = false;
    center = AreaPoint(e);
    if (RectTransform* ring = background.Get()) ring->anchoredPosition = center;
    ShowRing(true);
    Follow(center);
    onPointerDown.Invoke();
}

void Joystick::OnDrag(PointerEventData& e) {
    if (e.pointerId != activePointer) return;
    Follow(AreaPoint(e));
    onDrag.Invoke();
}

void Joystick::OnPointerUp(PointerEventData& e) {
    if (e.pointerId != activePointer) return;
    Release();
}

void Joystick::SetExternalDirection(glm::vec2 value) {
    const float length = glm::length(value);
    external = length > 1.f ? value / length : value;
    if (IsHeld()) return;
    const bool pressed = external != glm::vec2(0.f);
    if (pressed && !externalPressed) onPointerDown.Invoke();
    if (pressed) onDrag.Invoke();
    if (!pressed && externalPressed) onPointerUp.Invoke();
    externalPressed = pressed;
}

void Joystick::Follow(glm::vec2 areaPoint) {
    const float radius = Radius();
    glm::vec2 offset = areaPoint - center;
    const float length = glm::length(offset);
    if (radius <= 0.f) {
        direction = glm::vec2(0.f);
        return;
    }
    if (length > radius) offset *= radius / length;
    if (RectTransform* knob = handle.Get()) knob->anchoredPosition = offset;
    const glm::vec2 unit = offset / radius;
    // Past the dead zone the stick reads from 0 again, so there is no jump at its edge.
    const float out = glm::length(unit);
    const float live = deadZone < 1.f ? (out - deadZone) / (1.f - deadZone) : 0.f;
    direction = out > deadZone && out > 0.f ? unit / out * live : glm::vec2(0.f);
}

void Joystick::Release() {
    const bool wasHeld = activePointer >= 0;
    activePointer = -1;
    direction = glm::vec2(0.f);
    if (RectTransform* knob = handle.Get()) knob->anchoredPosition = glm::vec2(0.f);
    if (RectTransform* ring = background.Get()) ring->anchoredPosition = restPosition;
    ShowRing(!hideWhenReleased);
    if (wasHeld) onPointerUp.Invoke();
}

void Joystick::ShowRing(bool show) {
    if (RectTransform* ring = background.Get()) ring->gameObject().SetActive(show);
}

}  // namespace eng

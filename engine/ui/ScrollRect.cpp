/*
 * Moves a content rectangle behind a viewport by changing its anchoredPosition, from drags, from
 * code or from the glide after a release. Range gives the limits that Clamp enforces after each
 * drag step and glide step. OnDrag records a speed, and once OnEndDrag clears the dragging flag,
 * LateUpdate carries the content on with it.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace eng {

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.Get()) return v;
    return GetComponent<RectTransform>();
}

glm::vec2 ScrollRect::Range() const {
    RectTransform* c = content.Get();
    RectTransform* v = View();
    if (!c || !v) return glm::vec2(0.f);
    // Content smaller than the viewport gets a range of zero, which pins it at the start and keeps
    // the bounds passed to std::clamp in order.
    return glm::max(c->size() - v->size(), glm::vec2(0.f));
}

// Content anchored at the top-left of the viewport: x runs from 0 (left end) to -range.x, y from
// 0 (top end) to +range.y.
glm::vec2 ScrollRect::normalizedPosition() const {
    const RectTransform* c = content.Get();
    const glm::vec2 range = Range();
    if (!c) return glm::vec2(0.f);
    const glm::vec2 p = c->anchoredPosition;
    return {range.x > 0.f ? std::clamp(-p.x / range.x, 0.f, 1.f) : 0.f,
            range.y > 0.f ? std::clamp(1.f - p.y / range.y, 0.f, 1.f) : 1.f};
}

// The inverse of normalizedPosition: with a vertical range of 200, 0.75 puts y at 50. An axis that
// is not enabled keeps its position.
void ScrollRect::SetNormalizedPosition(glm::vec2 n) {
    RectTransform* c = content.Get();
    if (!c) return;
    const glm::vec2 range = Range();
    if (horizontal) c->anchoredPosition.x = -std::clamp(n.x, 0.f, 1.f) * range.x;
    if (vertical) c->anchoredPosition.y = (1.f - std::clamp(n.y, 0.f, 1.f)) * range.y;
}

void ScrollRect::Clamp() {
    RectTransform* c = content.Get();
    if (!c) return;
    const glm::vec2 range = Range();
    c->anchoredPosition.x = std::clamp(c->anchoredPosition.x, -range.x, 0.f);
    c->anchoredPosition.y = std::clamp(c->anchoredPosition.y, 0.f, range.y);
}

void ScrollRect::OnBeginDrag(PointerEventData&) {
    dragging = true;
    speed = glm::vec2(0.f);
}

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* c = content.Get();
    if (!c) return;
    // The pointer moves in screen pixels and the content in canvas units, so 30 pixels at a scale
    // factor of 1.5 move it by 20.
    const glm::vec2 delta = e.delta / (e.scaleFactor > 0.f ? e.scaleFactor : 1.f);
    const glm::vec2 move(horizontal ? delta.x : 0.f, vertical ? delta.y : 0.f);
    c->anchoredPosition += move;
    Clamp();
    const float dt = Time::unscaledDeltaTime();
    // A frame of zero length keeps the previous speed instead of dividing by zero.
    if (dt > 0.f) speed = move / dt;
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging = false; }

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c || dragging) return;
    if (!inertia) {
        speed = glm::vec2(0.f);
        return;
    }
    const float dt = Time::unscaledDeltaTime();
    if (glm::length(speed) < 1.f) {
        speed = glm::vec2(0.f);
        return;
    }
    c->anchoredPosition += speed * dt;
    // Raising the rate to the power of the frame time makes the slowdown independent of frame
    // rate: at 0.135, about 13.5% of the speed is left after one second.
    speed *= std::pow(decelerationRate, dt);
    Clamp();
}

}  // namespace eng

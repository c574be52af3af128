#pragma once
#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace eng {

// Clips the drawing and the touches of everything below it to its rectangle.
class RectMask2D : public Component {};

// A dragged window onto a larger content rectangle, kept inside its bounds, with a little glide
// after release. The viewport is the scroll rect's own rectangle unless set.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;

    // 0 at the left/bottom end of the content, 1 at the right/top end.
    [[nodiscard]] glm::vec2 normalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 p);
    [[nodiscard]] glm::vec2 velocity() const { return speed; }

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void LateUpdate() override;

private:
    [[nodiscard]] RectTransform* View() const;
    // How far content may move from its rest position on each axis (>= 0).
    [[nodiscard]] glm::vec2 Range() const;
    void Clamp();
    glm::vec2 speed{0.f};
    bool dragging = false;
};

}  // namespace eng

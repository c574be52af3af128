#pragma once
#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace eng {

// An on-screen stick for one thumb. It sits on a (usually invisible) touch area; where a finger
// goes down in that area the ring appears and the knob follows the finger, held inside the ring's
// radius. Direction() lies in the unit disc: its length is how far the knob is out, past the dead
// zone. Letting go (finger up, or the pointer lost with the window) puts it back to rest and zero.
class Joystick : public Component,
                 public IPointerDownHandler,
                 public IDragHandler,
                 public IPointerUpHandler {
public:
    Ref<RectTransform> background;  // the ring; moved to where the finger went down
    Ref<RectTransform> handle;      // the knob, a child of the ring
    float handleRange = 1.f;        // knob travel as a fraction of the ring's half size
    float deadZone = 0.f;           // fraction of the travel that still reads as zero
    bool hideWhenReleased = true;

    UiEvent onPointerDown;
    UiEvent onDrag;
    UiEvent onPointerUp;

    [[nodiscard]] glm::vec2 Direction() const { return direction; }
    [[nodiscard]] float Magnitude() const { return glm::length(direction); }
    [[nodiscard]] bool IsHeld() const { return activePointer >= 0; }

    void Awake() override;
    void OnDisable() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

private:
    [[nodiscard]] glm::vec2 AreaPoint(const PointerEventData& e) const;
    [[nodiscard]] float Radius() const;
    void Follow(glm::vec2 areaPoint);
    void Release();
    void ShowRing(bool show);

    glm::vec2 center{0.f};     // where the finger went down, in the area's own space
    glm::vec2 restPosition{0.f};
    glm::vec2 direction{0.f};
    int activePointer = -1;
};

}  // namespace eng

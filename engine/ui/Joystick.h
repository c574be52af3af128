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
//
// Keys and game-controller sticks are a second source of the same value, fed every frame through
// SetExternalDirection: while no finger holds the stick it reads that value and raises the same
// events a finger would, so every control reaches the game through this one widget.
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

    // The finger's reading while one holds the stick, otherwise the external source's.
    [[nodiscard]] glm::vec2 Direction() const { return IsHeld() ? direction : external; }
    [[nodiscard]] float Magnitude() const { return glm::length(Direction()); }
    [[nodiscard]] bool IsHeld() const { return activePointer >= 0; }
    // The second source's value this frame (brought into the unit disc). While no finger holds the
    // stick a non-zero value presses it (onPointerDown once, then onDrag on every call) and zero
    // after that releases it (onPointerUp); while a finger holds it the value only waits.
    void SetExternalDirection(glm::vec2 value);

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
    glm::vec2 external{0.f};
    bool externalPressed = false;
    int activePointer = -1;
};

}  // namespace eng

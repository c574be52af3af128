#pragma once
#include <glm/glm.hpp>

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace game {

// The vertical line the HUD draws from a character's head up towards the top of the screen (the
// enemy's badge, the hidden player's marker). The line is anchored at its parent's bottom-left
// corner, so its anchored position is the head's viewport point times the parent's size.
class MarkerLine {
public:
    // Where `world` falls in `parent`, as an anchored position, and its viewport point.
    struct Placement {
        glm::vec2 anchored{0.f};
        glm::vec2 viewport{0.f};
        [[nodiscard]] bool OnScreen() const;
    };

    [[nodiscard]] static Placement Project(const eng::Camera& camera, const eng::RectTransform& parent,
                                           const glm::vec3& world);
    // Keeps the anchored position where `box` (at the line's end) stays wholly inside `parent`.
    [[nodiscard]] static glm::vec2 ClampInside(glm::vec2 anchored, const eng::RectTransform& parent,
                                               const eng::RectTransform& box);
    // The line's height: up to the top of the parent, at most `maxLength`; with `onScreenOnly` none
    // while the point is off screen.
    [[nodiscard]] static float Length(const Placement& at, const eng::RectTransform& parent, float maxLength,
                                      bool onScreenOnly);
};

}  // namespace game

/*
 * Computes where a marker line starts and how long it is, from a world point projected into its
 * parent rectangle.
 */
#include "game/ui/hud/MarkerLine.h"

#include <algorithm>

namespace game {

bool MarkerLine::Placement::OnScreen() const {
    return viewport.x >= 0.f && viewport.x <= 1.f && viewport.y >= 0.f && viewport.y <= 1.f;
}

MarkerLine::Placement MarkerLine::Project(const eng::Camera& camera, const eng::RectTransform& parent,
                                          const glm::vec3& world) {
    const glm::vec3 vp = camera.WorldToViewportPoint(world);
    const glm::vec2 size = parent.size();
    return {glm::vec2(vp.x * size.x, vp.y * size.y), glm::vec2(vp.x, vp.y)};
}

glm::vec2 MarkerLine::ClampInside(glm::vec2 anchored, const eng::RectTransform& parent,
                                  const eng::RectTransform& box) {
    const glm::vec2 p = parent.size();
    const glm::vec2 b = box.size();
    const glm::vec2 low = b * box.pivot;
    // A parent 1000 wide and a box 200 wide with pivot 0.5 allow 100 to 900. If the box is larger
    // than the parent, max keeps high from falling below low, which clamp requires.
    const glm::vec2 high = glm::max(low, p - b * (glm::vec2(1.f) - box.pivot));
    return glm::clamp(anchored, low, high);
}

float MarkerLine::Length(const Placement& at, const eng::RectTransform& parent, float maxLength,
                         bool onScreenOnly) {
    if (onScreenOnly && !at.OnScreen()) return 0.f;
    // At viewport height 0.75 in a parent 800 high, the line is 200 long, unless maxLength is
    // smaller.
    return std::clamp((1.f - at.viewport.y) * parent.size().y, 0.f, maxLength);
}

}  // namespace game

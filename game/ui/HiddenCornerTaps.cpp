/*
 * Counts a run of taps against a time limit measured from its first tap, not between neighbours.
 */
#include "game/ui/HiddenCornerTaps.h"

#include <algorithm>

namespace game {

bool HiddenCornerTaps::InCorner(glm::vec2 position, glm::vec2 screen) {
    // On a 1080 by 1920 screen the side is 108, so y must be above 1812 and at most 1920.
    const float side = std::min(screen.x, screen.y) * kCornerShare;
    return position.x >= 0.f && position.x < side && position.y <= screen.y && position.y > screen.y - side;
}

bool HiddenCornerTaps::Tap(glm::vec2 position, glm::vec2 screen, double time) {
    if (!InCorner(position, screen)) {
        count = 0;
        return false;
    }
    if (count == 0 || time - firstAt > kWithinSeconds) {
        count = 0;
        firstAt = time;
    }
    if (++count < kTaps) return false;
    count = 0;
    return true;
}

}  // namespace game

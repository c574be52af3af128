#pragma once
#include <glm/vec2.hpp>

namespace eng {

// Where a finger is in its life during this frame. A touch that begins and ends between two
// frames is still reported as Began in one frame and Ended in the next.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen (or the left mouse button, which plays the finger with id 0), in
// screen pixels with the origin at the bottom left.
struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.f};
    glm::vec2 deltaPosition{0.f};
    TouchPhase phase = TouchPhase::Began;
    bool operator==(const Touch&) const = default;
};

}  // namespace eng

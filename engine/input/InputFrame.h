#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace eng {

// Everything the input queries of one frame answer from, as a plain value: what a recorder keeps
// and what a replay puts back (Input::Capture and an InputSource). Keys are listed in KeyCode
// order, touches in order of arrival, pads by their id, so two equal states are equal values.
struct InputFrame {
    // One game controller: its left stick as reported (-1..1, y down) and its buttons in
    // Input::PadButton order.
    struct Pad {
        int64_t id = 0;
        glm::vec2 stick{0.f};
        std::array<bool, 5> buttons{};
        bool operator==(const Pad&) const = default;
    };

    std::vector<KeyCode> held, down, up;
    std::array<bool, 3> mouseHeld{}, mouseDown{}, mouseUp{};
    glm::vec2 mousePosition{0.f};
    float scroll = 0.f;
    std::vector<Touch> touches;
    std::vector<Pad> pads;

    bool operator==(const InputFrame&) const = default;
};

}  // namespace eng

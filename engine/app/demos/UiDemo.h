#pragma once
#include <glm/glm.hpp>

namespace eng {

class App;

// `prankster --demo ui`: the render demo's room behind about fifty widgets — a row of buttons,
// rich texts, a radial fill that sweeps, a scrolling list, a toggle, a coin counter counting up,
// and a panel that reveals itself and disappears again with an in-back tween. The constants are
// what the screenshot test checks.
class UiDemo {
public:
    static void Build(App& app);

    static constexpr glm::vec4 kButtonColor{0.16f, 0.55f, 0.95f, 1.f};
    // The first button of the bottom row: its centre in canvas units of the 720x1280 reference.
    static constexpr glm::vec2 kButtonCentre{110.f, 80.f};
    static constexpr glm::vec2 kButtonSize{160.f, 90.f};
    // A solid title bar across the top, its text in a known colour on it.
    static constexpr glm::vec4 kTitleBarColor{0.1f, 0.1f, 0.1f, 0.9f};
    static constexpr float kTitleBarHeight = 110.f;
    static constexpr glm::vec4 kTitleTextColor{1.f, 0.85f, 0.1f, 1.f};
};

}  // namespace eng

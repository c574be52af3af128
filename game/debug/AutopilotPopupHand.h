#pragma once
#include <glm/glm.hpp>

namespace eng {
class Button;
}

namespace game {

class Popup;

// How the autopilot goes on after a won level, as a player would: on the popup on top it taps the
// button that moves on without spending anything (the plain continue of the win popup, the free
// claim or the refusal of an unlock offer, "later" on the rating request, the close of the last
// level's popup, the continue of the arena's result), with the mouse, one press and one release a
// frame apart. It closes a full-screen ad when the ad lets it, and during a level it takes a free
// booster offer, for the level waits on it. It never taps a video offer or a purchase.
class AutopilotPopupHand {
public:
    // Seconds between two taps on the same popup, so that its opening animation has played out.
    static constexpr float kTapPause = 0.6f;

    // One frame of the hand: presses, releases, or waits. `time` is the unscaled clock: a paused
    // level stops the game clock, and a free offer pauses it.
    void Update(float time);
    // Whether a press is held (it is let go on the next Update).
    [[nodiscard]] bool Pressing() const { return pressing; }

    // The popup drawn on top of every other active one, or none.
    [[nodiscard]] static Popup* TopPopup();
    // The button of `popup` that goes on, when it shows and can be pressed; none otherwise.
    [[nodiscard]] static eng::Button* OnwardButton(Popup& popup);
    // The close button of the full-screen ad while one shows and may be closed; none otherwise.
    [[nodiscard]] static eng::Button* AdCloseButton();
    // The in-level booster button while it offers a booster for free (the level waits for it).
    [[nodiscard]] static eng::Button* FreeOfferButton();

private:
    bool pressing = false;
    glm::vec2 pressedAt{0.f};
    float lastTap = -1e9f;
};

}  // namespace game

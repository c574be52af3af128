#pragma once
#include <glm/vec2.hpp>

namespace game {

// The testers' way into their panel on a device with no F1: five taps within 2 s in the square at
// the top-left corner of the screen, a tenth of its shorter side wide. A tap outside the square,
// or one more than 2 s after the first of the run, starts the count again (the slow tap counting
// as the first of a new run when it is in the corner). Fed by the menu with the taps that begin
// each frame; it only counts, the menu decides what a completed run does.
class HiddenCornerTaps {
public:
    static constexpr int kTaps = 5;
    static constexpr double kWithinSeconds = 2.0;
    static constexpr float kCornerShare = 0.1f;

    // Whether `position` (screen pixels, origin at the bottom left) lies in the corner square of a
    // `screen`-sized screen.
    [[nodiscard]] static bool InCorner(glm::vec2 position, glm::vec2 screen);
    // A tap at `position` at `time` seconds; true when it completes a run, which starts the count
    // again.
    bool Tap(glm::vec2 position, glm::vec2 screen, double time);

private:
    int count = 0;
    double firstAt = 0.0;
};

}  // namespace game

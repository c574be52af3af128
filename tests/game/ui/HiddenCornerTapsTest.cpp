// The menu's hidden corner: which runs of taps complete, on the counter alone and through the real
// menu with injected taps reaching the testers' panel switch.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/DebugPanelSwitch.h"
#include "game/ui/HiddenCornerTaps.h"
#include "game/ui/PopupManager.h"
#include "tests/game/ui/ScreensFixture.h"

namespace game::test {
namespace {

const glm::vec2 kPortrait{720.f, 1280.f};  // a corner square of 72 pixels
const glm::vec2 kCorner{10.f, 1270.f};
const glm::vec2 kMiddle{360.f, 640.f};

struct TapAt {
    glm::vec2 position;
    double time;
};

// `taps` taps at `at` (the corner) from `start`, `gap` seconds apart.
std::vector<TapAt> Taps(int taps, double start = 0.0, double gap = 0.1, glm::vec2 at = kCorner) {
    std::vector<TapAt> run;
    for (int i = 0; i < taps; ++i) run.push_back({at, start + gap * i});
    return run;
}

std::vector<TapAt> Joined(std::vector<std::vector<TapAt>> parts) {
    std::vector<TapAt> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST(HiddenCornerTaps, RunsOfTapsCompleteOnlyWhenFiveQuickOnesLandInTheCorner) {
    const struct {
        const char* what;
        std::vector<TapAt> taps;
        std::vector<int> completing;  // indexes of the taps that complete a run
    } cases[] = {
        {"five quick taps", Taps(5), {4}},
        {"four taps", Taps(4), {}},
        {"the fifth exactly 2 s after the first", Taps(5, 0.0, 0.5), {4}},
        {"a slow fifth", Joined({Taps(4), Taps(1, 2.5)}), {}},
        {"a slow fifth starts a new run", Joined({Taps(4), Taps(5, 2.5)}), {8}},
        {"a tap outside resets the count", Joined({Taps(3), Taps(1, 0.3, 0.1, kMiddle), Taps(2, 0.4)}), {}},
        {"five more after the reset", Joined({Taps(3), Taps(1, 0.3, 0.1, kMiddle), Taps(5, 0.4)}), {8}},
        {"ten quick taps complete twice", Taps(10), {4, 9}},
        {"taps elsewhere never count", Taps(5, 0.0, 0.1, kMiddle), {}},
    };
    for (const auto& c : cases) {
        HiddenCornerTaps counter;
        std::vector<int> completing;
        for (int i = 0; i < static_cast<int>(c.taps.size()); ++i)
            if (counter.Tap(c.taps[i].position, kPortrait, c.taps[i].time)) completing.push_back(i);
        EXPECT_EQ(completing, c.completing) << c.what;
    }
}

TEST(HiddenCornerTaps, TheCornerIsATenthOfTheShorterSideAtTheTopLeft) {
    const struct {
        glm::vec2 position;
        glm::vec2 screen;
        bool inCorner;
    } cases[] = {
        {{0.f, 1280.f}, kPortrait, true},      {{71.f, 1209.f}, kPortrait, true},
        {{72.f, 1250.f}, kPortrait, false},    {{10.f, 1208.f}, kPortrait, false},
        {{10.f, 10.f}, kPortrait, false},      {{700.f, 1270.f}, kPortrait, false},
        {{71.f, 649.f}, {1280.f, 720.f}, true},  // landscape: still 72 pixels, the height's tenth
        {{100.f, 700.f}, {1280.f, 720.f}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HiddenCornerTaps::InCorner(c.position, c.screen), c.inCorner)
            << c.position.x << "," << c.position.y << " on " << c.screen.x << "x" << c.screen.y;
}

class MenuCornerTest : public ScreensFixture {
protected:
    // A press and release at `at`, then `gapFrames` frames before the next.
    void TapScreen(glm::vec2 at, int gapFrames = 4) {
        eng::Input::SimulateMouseButton(0, true, at);
        Step();
        eng::Input::SimulateMouseButton(0, false, at);
        Step(gapFrames);
    }
};

TEST_F(MenuCornerTest, InjectedTapsInTheMenuCornerShowAndHideTheTestersPanel) {
    ColdStartToMenu();
    const struct {
        const char* what;
        std::vector<glm::vec2> taps;
        int slowBeforeLast;  // extra frames before the last tap
        bool shownAfter;
    } cases[] = {
        {"four taps", {kCorner, kCorner, kCorner, kCorner}, 0, false},
        {"a slow fifth", {kCorner, kCorner, kCorner, kCorner, kCorner}, 150, false},
        {"a tap outside resets", {kCorner, kCorner, kMiddle, kCorner, kCorner, kCorner}, 0, false},
        {"five quick taps", {kCorner, kCorner, kCorner, kCorner, kCorner}, 0, true},
    };
    for (const auto& c : cases) {
        eng::DebugPanelSwitch::SetShown(false);
        Step(150);  // longer than a run, so each case starts a count of its own
        for (std::size_t i = 0; i < c.taps.size(); ++i) {
            if (i + 1 == c.taps.size()) Step(c.slowBeforeLast);
            TapScreen(c.taps[i]);
        }
        EXPECT_EQ(eng::DebugPanelSwitch::IsShown(), c.shownAfter) << c.what;
    }
    // Five more hide it again, as F1 would.
    Step(150);
    for (int i = 0; i < 5; ++i) TapScreen(kCorner);
    EXPECT_FALSE(eng::DebugPanelSwitch::IsShown());
    EXPECT_EQ(SceneNow(), "MenuScene");
}

}  // namespace
}  // namespace game::test

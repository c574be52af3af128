#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "tests/support/TestWorld.h"

namespace {

using eng::Input;
using eng::KeyCode;

// Runs a check from Update, where game code reads input.
class InputProbe : public eng::Component {
public:
    std::function<void()> onUpdate;
    void Update() override {
        if (onUpdate) onUpdate();
    }
};

class InputFrameTest : public testing_support::TestWorld {
protected:
    InputProbe& Probe() { return world().CreateGameObject("Probe").AddComponent<InputProbe>(); }
};

// Input queued between frames is what the next frame's Update sees, for exactly one frame.
TEST_F(InputFrameTest, AppFrameTakesInQueuedInputBeforeUpdate) {
    std::vector<bool> downs;
    std::vector<bool> helds;
    Probe().onUpdate = [&] {
        downs.push_back(Input::GetKeyDown(KeyCode::Space));
        helds.push_back(Input::GetKey(KeyCode::Space));
    };
    Step();
    Input::SimulateKey(KeyCode::Space, true);
    Step(2);
    EXPECT_EQ(downs, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(helds, (std::vector<bool>{false, true, true}));
}

// The autopilot injects from its own Update; the touch must still be seen Began once, next frame.
TEST_F(InputFrameTest, TouchInjectedDuringUpdateIsSeenBeganNextFrame) {
    std::vector<int> began;
    int frame = 0;
    Probe().onUpdate = [&] {
        if (frame == 1) Input::SimulateTouch(3, Input::TouchAction::Down, {100.f, 200.f});
        int n = 0;
        for (const eng::Touch& t : Input::touches()) n += t.phase == eng::TouchPhase::Began ? 1 : 0;
        began.push_back(n);
        ++frame;
    };
    Step(4);
    EXPECT_EQ(began, (std::vector<int>{0, 0, 1, 0}));
    EXPECT_EQ(Input::touchCount(), 1);
}

}  // namespace

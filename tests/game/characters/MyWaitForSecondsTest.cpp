#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/routine/RoutineScheduler.h"
#include "game/characters/MyWaitForSeconds.h"
#include "tests/support/TestWorld.h"

namespace {

class Host : public eng::Component {};

// A quarter of a second per frame: exact in binary, and below the engine's frame-length cap.
constexpr float kDelta = 0.25f;

eng::Routine WaitOn(game::MyWaitForSeconds& wait, std::optional<int>& resumedAt) {
    co_yield wait;
    resumedAt = eng::Time::frameCount();
}

class MyWaitForSecondsTest : public testing_support::TestWorld {
protected:
    Host& host() { return world().CreateGameObject("host").AddComponent<Host>(); }
};

TEST_F(MyWaitForSecondsTest, WaitsInScaledTimeAndFreezesWhilePaused) {
    struct Case {
        const char* name;
        float seconds;
        int pausedFrames;  // frames at time scale 0 right after the hand-over
        int expected;      // frames from the hand-over to the resume
    };
    const std::vector<Case> cases = {
        {"zero ends at the first poll", 0.f, 0, 1},
        {"one second is four quarter-second frames", 1.f, 0, 4},
        {"paused frames do not count", 1.f, 10, 14},
        {"zero while paused still ends at the first poll", 0.f, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Step(1, kDelta);
        if (c.pausedFrames > 0) eng::Time::SetTimeScale(0.f);
        game::MyWaitForSeconds wait(c.seconds);
        std::optional<int> resumedAt;
        const int handedOver = eng::Time::frameCount();
        const eng::RoutineHandle handle = eng::StartRoutine(host(), WaitOn(wait, resumedAt));
        for (int i = 0; i < c.pausedFrames && !resumedAt; ++i) Step(1, kDelta);
        eng::Time::SetTimeScale(1.f);
        for (int i = 0; i < 20 && !resumedAt; ++i) Step(1, kDelta);
        eng::StopRoutine(handle);
        ASSERT_TRUE(resumedAt.has_value());
        EXPECT_EQ(*resumedAt - handedOver, c.expected);
    }
}

// Built at t, handed over half a second later: only the remaining half second is waited.
TEST_F(MyWaitForSecondsTest, ClockStartsWhenBuiltNotWhenHandedOver) {
    game::MyWaitForSeconds wait(1.f);
    Step(2, kDelta);
    std::optional<int> resumedAt;
    const int handedOver = eng::Time::frameCount();
    eng::StartRoutine(host(), WaitOn(wait, resumedAt));
    Step(5, kDelta);
    ASSERT_TRUE(resumedAt.has_value());
    EXPECT_EQ(*resumedAt - handedOver, 2);
}

}  // namespace

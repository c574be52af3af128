// Stop called from inside a nested routine that a task body handed over (an enemy's catch routine
// ending the level, say). The routine that is running must be allowed to finish its step before
// the routines above it are torn down: the body's locals are its to use until then.
//
// Disabled until the routine scheduler defers ending a routine whose nested routine is the one
// running (RoutineScheduler::Finish frees the parent chain at once today, destroying the body's
// frame under the running nested routine). Run with --gtest_also_run_disabled_tests to see it.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "game/characters/BaseStateMachine.h"
#include "tests/support/TestWorld.h"

namespace {

struct Probe {
    bool bodyAlive = false;
    bool aliveAfterStop = false;
    bool destroyed = false;
    int stepsAfterStop = 0;
    game::BaseStateMachine* machine = nullptr;
};

// Marks the body's frame as gone when the frame is destroyed.
struct FrameGuard {
    Probe& probe;
    explicit FrameGuard(Probe& p) : probe(p) { probe.bodyAlive = true; }
    ~FrameGuard() { probe.bodyAlive = false; }
    FrameGuard(const FrameGuard&) = delete;
    FrameGuard& operator=(const FrameGuard&) = delete;
};

eng::Routine StopsTheMachine(Probe& probe) {
    co_yield nullptr;
    probe.machine->Stop();
    probe.aliveAfterStop = probe.bodyAlive;
    co_yield nullptr;
    ++probe.stepsAfterStop;
}

class NestedStopTask : public game::Task {
public:
    explicit NestedStopTask(Probe& p) : probe(p) {}
    [[nodiscard]] eng::Routine UpdateTask() override {
        const FrameGuard guard(probe);
        co_yield StopsTheMachine(probe);
        ++probe.stepsAfterStop;
    }
    void DestroyTask() override { probe.destroyed = true; }

private:
    Probe& probe;
};

class StopInsideNestedRoutineTest : public testing_support::TestWorld {};

TEST_F(StopInsideNestedRoutineTest, TheBodyOutlivesTheNestedRoutinesStep) {
    Probe probe;
    auto& machine = world().CreateGameObject("character").AddComponent<game::BaseStateMachine>();
    probe.machine = &machine;
    machine.Init({std::make_shared<NestedStopTask>(probe)});
    machine.Run();
    Step(6);
    EXPECT_TRUE(probe.destroyed);
    EXPECT_TRUE(probe.aliveAfterStop) << "the body's frame was destroyed while its nested routine was running";
    EXPECT_FALSE(probe.bodyAlive) << "the stopped body is torn down once the step is over";
    EXPECT_EQ(probe.stepsAfterStop, 0) << "nothing of the stopped run steps again";
}

}  // namespace

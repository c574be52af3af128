#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/characters/BaseStateMachine.h"
#include "game/characters/MyWaitForSeconds.h"
#include "game/characters/Task.h"
#include "tests/support/TestWorld.h"

namespace {

constexpr float kDelta = 0.25f;

// A task whose body lasts eight seconds of game time.
class LongTask : public game::Task {
public:
    [[nodiscard]] eng::Routine UpdateTask() override {
        game::MyWaitForSeconds wait(8.f);
        co_yield wait;
    }
    void DoneTask() override { done = true; }
    bool done = false;
};

class TaskTest : public testing_support::TestWorld {};

TEST_F(TaskTest, CoolDownIsCountedFromTheLastStart) {
    game::Task task;
    task.coolDown = 10.f;
    EXPECT_TRUE(task.IsCoolDownFinish()) << "never started";
    task.StartTask();  // t = 0
    Step(39, kDelta);  // t = 9.75
    EXPECT_FALSE(task.IsCoolDownFinish());
    Step(1, kDelta);  // t = 10
    EXPECT_TRUE(task.IsCoolDownFinish());
    Step(4, kDelta);
    task.StartTask();  // t = 11
    EXPECT_FALSE(task.IsCoolDownFinish());
    Step(40, kDelta);  // t = 21
    EXPECT_TRUE(task.IsCoolDownFinish());
}

// Started by the machine at t = 0 and done after about 8 s: the cool-down still ends at 10 s after
// the start, not 10 s after the end.
TEST_F(TaskTest, CoolDownIgnoresHowLongTheTaskRan) {
    auto& machine = world().CreateGameObject("character").AddComponent<game::BaseStateMachine>();
    const auto task = std::make_shared<LongTask>();
    task->coolDown = 10.f;
    task->loop = game::Task::TaskLoop::Once;
    machine.Init({task});
    machine.Run();
    Step(39, kDelta);  // t = 9.75
    EXPECT_TRUE(task->done);
    EXPECT_FALSE(task->IsCoolDownFinish());
    Step(1, kDelta);
    EXPECT_TRUE(task->IsCoolDownFinish());
}

TEST_F(TaskTest, StartTimeFollowsScaledTime) {
    game::Task task;
    task.coolDown = 1.f;
    task.StartTask();
    eng::Time::SetTimeScale(0.f);
    Step(20, kDelta);
    EXPECT_FALSE(task.IsCoolDownFinish()) << "a paused game does not run cool-downs down";
    eng::Time::SetTimeScale(1.f);
    Step(4, kDelta);
    EXPECT_TRUE(task.IsCoolDownFinish());
}

}  // namespace

// The body stepper on its own, stepped by hand like the machine steps it: which values come out,
// in which order, and what is stepped or left to the scheduler. Each routine hands over timed
// waits whose length names the step ("2.1" is the first wait of routine 2), so the sequence of
// lengths is the sequence of steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/characters/SteppedRoutine.h"
#include "game/characters/TaskBodyStepper.h"

namespace {

using game::StepThrough;
using game::TaskBodyStepper;

eng::Routine Waits(std::vector<float> lengths) {
    for (const float seconds : lengths) co_yield eng::WaitForSeconds(seconds);
}

// Everything the stepper hands out until the body ends; a value that is not a timed wait is -1.
std::vector<float> Drain(TaskBodyStepper& stepper) {
    std::vector<float> out;
    while (stepper.MoveNext()) {
        const eng::WaitValue value = stepper.TakeCurrent();
        const auto* wait = std::get_if<eng::WaitForSeconds>(&value);
        out.push_back(wait ? wait->seconds : -1.f);
    }
    return out;
}

// Routine 1 steps 2 through, which steps 3 through; each goes on right where the inner one ended.
eng::Routine Innermost() {
    co_yield eng::WaitForSeconds(3.1f);
    co_yield eng::WaitForSeconds(3.2f);
}
eng::Routine Middle() {
    co_yield eng::WaitForSeconds(2.1f);
    co_yield StepThrough(Innermost());
    co_yield eng::WaitForSeconds(2.2f);
}
eng::Routine Outer() {
    co_yield eng::WaitForSeconds(1.1f);
    co_yield StepThrough(Middle());
    co_yield StepThrough(Waits(std::vector<float>()));  // ends at once: no step of its own
    co_yield eng::WaitForSeconds(1.2f);
}

TEST(TaskBodyStepperTest, SteppedRoutinesAreFlattenedIntoTheBodysSteps) {
    TaskBodyStepper stepper(Outer());
    EXPECT_EQ(Drain(stepper), (std::vector<float>{1.1f, 2.1f, 3.1f, 3.2f, 2.2f, 1.2f}));
    EXPECT_FALSE(stepper.MoveNext()) << "a finished body stays finished";
}

TEST(TaskBodyStepperTest, TheConditionIsCheckedBeforeEveryStep) {
    struct Case {
        const char* name;
        int allowedSteps;  // the condition holds for this many checks, then fails for good
        std::vector<float> expected;
    };
    const std::vector<Case> cases = {
        {"never holds: the routine never runs", 0, {1.1f, 1.2f}},
        {"fails midway: the routine is dropped and the body goes on", 2, {1.1f, 2.1f, 2.2f, 1.2f}},
        {"holds throughout: the routine runs to its end", 100, {1.1f, 2.1f, 2.2f, 2.3f, 1.2f}},
    };
    for (const Case& c : cases) {
        int checks = 0;
        auto body = [&]() -> eng::Routine {
            co_yield eng::WaitForSeconds(1.1f);
            std::vector<float> inner{2.1f, 2.2f, 2.3f};
            co_yield StepThrough(Waits(std::move(inner)), [&] { return checks++ < c.allowedSteps; });
            co_yield eng::WaitForSeconds(1.2f);
        };
        TaskBodyStepper stepper(body());
        EXPECT_EQ(Drain(stepper), c.expected) << c.name;
    }
}

TEST(TaskBodyStepperTest, AHandedOverRoutineComesOutWholeForTheScheduler) {
    bool innerRan = false;
    auto inner = [&]() -> eng::Routine {
        innerRan = true;
        co_yield nullptr;
    };
    auto body = [&]() -> eng::Routine { co_yield inner(); };
    TaskBodyStepper stepper(body());
    ASSERT_TRUE(stepper.MoveNext());
    eng::WaitValue value = stepper.TakeCurrent();
    ASSERT_TRUE(std::holds_alternative<eng::Routine>(value));
    EXPECT_FALSE(innerRan) << "the stepper must not step a routine the body handed over";
    EXPECT_TRUE(std::get<eng::Routine>(value).MoveNext());
    EXPECT_TRUE(innerRan);
}

TEST(TaskBodyStepperTest, ANumberComesOutAsAPlainValue) {
    auto body = []() -> eng::Routine { co_yield 3; };
    TaskBodyStepper stepper(body());
    ASSERT_TRUE(stepper.MoveNext());
    const eng::WaitValue value = stepper.TakeCurrent();
    ASSERT_TRUE(std::holds_alternative<eng::TaggedValue>(value));
    EXPECT_EQ(std::get<eng::TaggedValue>(value).value, 3);
}

// Marks the end of its routine's frame in a shared log.
struct Guard {
    std::vector<std::string>& log;
    std::string name;
    ~Guard() { log.push_back(name); }
};

TEST(TaskBodyStepperTest, DroppedMidwayTheInnermostRoutineGoesFirst) {
    std::vector<std::string> log;
    auto inner = [&]() -> eng::Routine {
        const Guard guard{log, "inner"};
        co_yield nullptr;
    };
    auto body = [&]() -> eng::Routine {
        const Guard guard{log, "body"};
        co_yield StepThrough(inner());
    };
    {
        TaskBodyStepper stepper(body());
        ASSERT_TRUE(stepper.MoveNext());
    }
    EXPECT_EQ(log, (std::vector<std::string>{"inner", "body"}));
}

}  // namespace

/*
 * Pins down what one frame does and when. The fixture points a static recorder at its own trace,
 * so component hooks, phase hooks and a routine append to a single list whose order can be
 * compared. Further tests count fixed steps under scaled and overlong frames, and follow scene
 * loads, which are requested in one frame and take effect in a later one. The last test builds its
 * own apps, because the starting phase of the fixed clock is an app option.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/app/App.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/routine/RoutineScheduler.h"
#include "tests/engine/core/HookRecorder.h"
#include "tests/support/TestWorld.h"

using testing_support::TestWorld;
using Trace = std::vector<std::string>;

class FrameOrderTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // The recorder's pointer is static while the trace belongs to this fixture object, so it
        // has to be set anew for a test and taken back in TearDown. Left in place, it would dangle
        // once the fixture is destroyed.
        HookRecorder::trace = &trace;
    }
    void TearDown() override {
        HookRecorder::trace = nullptr;
        TestWorld::TearDown();
    }
    Trace trace;
};

TEST_F(FrameOrderTest, OneTickRunsThePhasesInTheDocumentedOrder) {
    auto& r = world().CreateGameObject("C").AddComponent<HookRecorder>();
    r.recordFixed = true;
    for (auto [phase, name] : {std::pair{eng::FramePhase::Input, "input"}, {eng::FramePhase::PhysicsStep, "physics"},
                               {eng::FramePhase::Tweens, "tweens"}, {eng::FramePhase::Animation, "animation"},
                               {eng::FramePhase::Render, "render"}, {eng::FramePhase::EndOfFrame, "end"}})
        app().AddPhaseHook(phase, [this, n = std::string(name)] { trace.push_back(n); });
    // The lambda captures nothing and takes the trace as a parameter. A coroutine outlives the
    // temporary lambda that started it, so a captured reference would be read from a destroyed
    // object after the first yield.
    eng::StartRoutine(r, [](Trace& t) -> eng::Routine {
        for (;;) {
            co_yield nullptr;
            t.push_back("routine");
        }
    }(trace));
    // Drops whatever was recorded while the object was created and the routine started, so the
    // comparison covers exactly one frame.
    trace.clear();
    // 0.045 s of frame time holds two fixed steps of 0.02 s.
    Step(1, 0.045f);
    EXPECT_EQ(trace, (Trace{"input", "C.Start", "C.FixedUpdate", "physics", "C.FixedUpdate", "physics", "C.Update",
                            "routine", "C.LateUpdate", "tweens", "animation", "render", "end"}));
}

TEST_F(FrameOrderTest, FixedStepsFollowScaledTimeAndAreCapped) {
    auto& r = world().CreateGameObject("C").AddComponent<HookRecorder>();
    r.recordFixed = true;
    r.recordUpdates = false;
    Step();
    struct Case {
        float scale;
        float delta;
        long expectedSteps;
    };
    // Leftover time carries into the next frame; the cases use whole multiples of the step, and a
    // long frame is cut to a third of a second (16 steps and a leftover) instead of 50 steps.
    for (const Case& c : {Case{1.f, 0.04f, 2}, Case{0.f, 0.04f, 0}, Case{0.5f, 0.08f, 2}, Case{1.f, 1.f, 16}}) {
        eng::Time::SetTimeScale(c.scale);
        trace.clear();
        Step(1, c.delta);
        const long steps = std::count(trace.begin(), trace.end(), "C.FixedUpdate");
        // A carried leftover can push a frame over one more multiple of the step, hence the range
        // of two values. With scale 0.5 and 0.08 s, 0.04 s of scaled time gives 2 steps, and 2 or
        // 3 pass. The 1 s frame is cut to 0.333 s, which holds 16 steps of 0.02 s.
        EXPECT_GE(steps, c.expectedSteps) << c.scale << " " << c.delta;
        EXPECT_LE(steps, c.expectedSteps + 1) << c.scale << " " << c.delta;
    }
    // The scale is set through a static call and not on an object of this test, so it is put back
    // to normal by hand.
    eng::Time::SetTimeScale(1.f);
}

TEST_F(FrameOrderTest, SceneLoadHappensInALaterFrameAndKeepsSurvivors) {
    auto& keeper = world().CreateGameObject("Keeper");
    eng::DontDestroyOnLoad(keeper);
    world().CreateGameObject("Doomed");
    // A Ref can be asked after the load whether its object still exists, which the plain reference
    // could not tell.
    eng::Ref<eng::GameObject> keep(keeper);
    eng::SceneManager::LoadScene("SplashScene");
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name(), "Untitled");
    Step();
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name(), "SplashScene");
    EXPECT_TRUE(keep);
    // The authored splash has objects of its own; none of the old scene's is among them.
    for (const eng::GameObject* root : eng::SceneManager::GetActiveScene().GetRootGameObjects())
        EXPECT_NE(root->name(), "Doomed");
}

TEST_F(FrameOrderTest, BackgroundLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    auto op = eng::SceneManager::LoadSceneAsync("SplashScene");
    // Has to be set before the first Step. The load then waits at 0.9 with the old scene still
    // active, and one Step after permission is given it activates, calls completed and reports 1.
    op->allowSceneActivation = false;
    EXPECT_FLOAT_EQ(op->progress(), 0.f);
    Step(3);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name(), "Untitled");
    bool completed = false;
    op->completed = [&](eng::AsyncOperation&) { completed = true; };
    op->allowSceneActivation = true;
    Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(op->progress(), 1.f);
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name(), "SplashScene");
}

TEST_F(FrameOrderTest, UnknownSceneIsAnErrorAndLeavesTheActiveScene) {
    auto op = eng::SceneManager::LoadSceneAsync("NoSuchScene");
    Step();
    // A failed load also counts as done, so code that waits on isDone() does not hang, but it must
    // ask failed() before relying on the new scene.
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->failed());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "NoSuchScene"));
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name(), "Untitled");
}

// At 60 frames a second one frame in six runs no 50 Hz physics step; the phase the clock starts at
// decides which one, so six phases play six different interleavings.
TEST(FixedStepPhaseTest, ThePhaseMovesTheFrameThatRunsNoPhysicsStep) {
    for (int sixths = 0; sixths < 6; ++sixths) {
        SCOPED_TRACE(sixths);
        eng::App::Options options;
        // A 60 Hz frame adds 5/6 of a 50 Hz step. Starting at 2/6, frame 0 reaches 7/6 and steps,
        // leaving 1/6; frame 1 reaches 6/6 and steps, leaving 0; frame 2 reaches only 5/6 and runs
        // none. The empty frame thus has the same index as the number of sixths.
        options.fixedStepPhase = sixths / 6.0;
        eng::App app(options);
        int steps = 0;
        app.AddPhaseHook(eng::FramePhase::PhysicsStep, [&steps] { ++steps; });
        std::vector<int> perFrame;
        for (int frame = 0; frame < 6; ++frame) {
            const int before = steps;
            app.RunFixed(1);
            perFrame.push_back(steps - before);
        }
        std::vector<int> expected(6, 1);
        expected[static_cast<size_t>(sixths)] = 0;
        EXPECT_EQ(perFrame, expected);
    }
}

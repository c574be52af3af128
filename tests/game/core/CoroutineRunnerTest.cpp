/*
 * Proves that routines given to a shared runner live on when the object or scene they began in is
 * gone, and that a component can move its own object to the persistent scene. Progress is read
 * from a counter that rises with each resume of a test routine, so its total tells how many steps
 * have run.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/core/CoroutineRunner.h"
#include "game/core/DontDestroy.h"
#include "tests/support/TestWorld.h"

using testing_support::TestWorld;

namespace {

// Keeps a reference to count across frames, so the caller's variable must outlive the routine.
// With frames = 3 it adds one before each of three yields and one after the loop, ending at 4.
eng::Routine CountFrames(int& count, int frames) {
    for (int i = 0; i < frames; ++i) {
        ++count;
        co_yield nullptr;
    }
    ++count;
}

}  // namespace

class CoroutineRunnerTest : public TestWorld {};

TEST_F(CoroutineRunnerTest, TheRunnerIsOneHiddenPersistentObject) {
    game::CoroutineRunner& runner = game::CoroutineRunner::Instance();
    EXPECT_EQ(&game::CoroutineRunner::Instance(), &runner);
    EXPECT_EQ(runner.gameObject().name(), "===COROUTINE RUNNER===");
    EXPECT_EQ(runner.gameObject().scene(), &world().DontDestroyScene());
}

TEST_F(CoroutineRunnerTest, ARoutineRunsOnAfterItsStarterIsGone) {
    eng::GameObject& starter = world().CreateGameObject("jumping thing");
    int steps = 0;
    game::CoroutineRunner::Run(CountFrames(steps, 3));
    EXPECT_EQ(steps, 1);  // the first step runs inside Run
    eng::Destroy(starter);
    Step(5);
    EXPECT_EQ(steps, 4);
}

TEST_F(CoroutineRunnerTest, ARoutineOutlivesTheUnloadOfTheActiveScene) {
    int steps = 0;
    game::CoroutineRunner::Run(CountFrames(steps, 3));
    eng::Scene& next = world().CreateScene("next");
    // Fetched before SetActiveScene, after which ActiveScene would give the new scene.
    eng::Scene& old = world().ActiveScene();
    world().SetActiveScene(next);
    world().UnloadScene(old);
    Step(5);
    EXPECT_EQ(steps, 4);
}

TEST_F(CoroutineRunnerTest, DontDestroyMovesItsObjectOutOfTheSceneWhenItStarts) {
    eng::GameObject& keeper = world().CreateGameObject("keeper");
    keeper.AddComponent<game::DontDestroy>();
    EXPECT_EQ(keeper.scene(), &world().ActiveScene());
    Step();
    EXPECT_EQ(keeper.scene(), &world().DontDestroyScene());
}

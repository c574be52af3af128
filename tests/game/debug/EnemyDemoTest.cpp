// The enemy demo plays its script in the order it promises and ends the run by itself; a script
// that cannot finish ends too, and does not call itself finished.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/debug/EnemyDemo.h"
#include "game/debug/EnemyDemoDriver.h"
#include "game/play/GameEventsSystem.h"
#include "tests/support/TestWorld.h"

namespace {

class EnemyDemoTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        game::GameEventsSystem::RemoveAllListenersOfAllEvents();
        driver = game::EnemyDemo::Build(app());
        ASSERT_NE(driver, nullptr);
    }
    void TearDown() override {
        game::GameEventsSystem::RemoveAllListenersOfAllEvents();
        TestWorld::TearDown();
    }
    // Frames until the demo asks the App to quit; false when it never does within its limit.
    bool RunUntilQuit() {
        for (int i = 0; i < game::EnemyDemo::kFrameLimit * 2 && !app().QuitRequested(); ++i) Step();
        return app().QuitRequested();
    }

    game::EnemyDemoDriver* driver = nullptr;
};

TEST_F(EnemyDemoTest, SpringsAndRepairsBothTrapsThenCatchesThePlayerAndQuits) {
    ASSERT_TRUE(RunUntilQuit());
    const std::vector<std::string> expected{"sprung GheTua", "repaired GheTua", "sprung CayThong", "repaired CayThong",
                                            "caught"};
    EXPECT_EQ(driver->Trace(), expected);
    EXPECT_TRUE(driver->Finished());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "Enemy demo: done"));
}

// Without its Seen trap the player is never brought out: the run still ends, as a failure.
TEST_F(EnemyDemoTest, AScriptThatCannotFinishStopsAtItsLimitUnfinished) {
    world().Destroy(driver->seenTrap->gameObject());
    ASSERT_TRUE(RunUntilQuit());
    const std::vector<std::string> expected{"sprung GheTua", "repaired GheTua"};
    EXPECT_EQ(driver->Trace(), expected);
    EXPECT_FALSE(driver->Finished());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Enemy demo: no catch"));
}

}  // namespace

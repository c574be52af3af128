// What the end-of-level popups tell analytics: the result of the level, and on a loss one line per
// prank left undone, named by level, target and whether its trap stood ready.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/level/PrankObjective.h"
#include "game/services/FirebaseManager.h"
#include "game/ui/PopupGameLose.h"
#include "game/ui/PopupGameWin.h"
#include "tests/game/ui/EndPopupsFixture.h"

namespace game::test {
namespace {

// A real FirebaseManager is placed in the world, an end popup is opened over a prepared level, and
// the events it queued are read back as plain text. The manager must be configured and stepped
// before a popup opens, which SetUp asserts. Pranks reach the popup through the game manager's
// prankCount list, so they are added before Open.
class EndPopupsAnalyticsTest : public EndPopupsFixture {
protected:
    void SetUp() override {
        EndPopupsFixture::SetUp();
        analytics = &world().CreateGameObject("Analytics").AddComponent<FirebaseManager>();
        analytics->Configure({}, dataDir());
        Step();
        ASSERT_TRUE(analytics->firebaseInitialized());
    }
    // Each queued event as "name key=value key=value".
    [[nodiscard]] std::vector<std::string> Events(const std::string& prefix) const {
        std::vector<std::string> lines;
        for (const AnalyticsEvent& e : analytics->queue()->Oldest(1000)) {
            // Searching backwards from position 0 can match only at the start of the name, so this
            // is a starts-with test.
            if (e.name.rfind(prefix, 0) != 0) continue;
            std::string line = e.name;
            for (const auto& [key, value] : e.parameters) line += " " + key + "=" + value;
            lines.push_back(line);
        }
        return lines;
    }
    // Adds a prank in the given state to the game manager's list. The order of the calls is the
    // order in which the trap lines are expected.
    PrankObjective& Undone(ItemID id, PrankObjectiveState state) {
        auto& prank = world().CreateGameObject("Prank").AddComponent<PrankObjective>();
        prank.itemID = id;
        prank.SetState(state);
        game->prankCount.push_back(eng::Ref<PrankObjective>(&prank));
        return prank;
    }

    FirebaseManager* analytics = nullptr;
};

TEST_F(EndPopupsAnalyticsTest, ALossReportsTheLevelAndEveryPrankLeftUndone) {
    PlayingLevel(7);
    Undone(ItemID::GheSofa, PrankObjectiveState::Ready);
    Undone(ItemID::Tivi, PrankObjectiveState::Wait);
    (void)Open<PopupGameLose>(PopupID::PopupGameLose, 2);
    const std::vector<std::string> lost = Events("lose_level");
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_EQ(lost[0], "lose_level level=07 rage=0");
    const std::vector<std::string> traps = Events("trap_lose");
    // The level is padded to three digits here but to two in lose_level, so level 7 reads 007 and
    // 07.
    EXPECT_EQ(traps, (std::vector<std::string>{"trap_lose trap_id=007_GheSofa_ready", "trap_lose trap_id=007_Tivi_wait"}));
    EXPECT_TRUE(Events("win_level").empty());
}

TEST_F(EndPopupsAnalyticsTest, AWinReportsTheLevelOnceAndNoUndonePranks) {
    PlayingLevel(4);
    // A prank is still waiting in the list, so the absence of trap_lose lines comes from the win
    // and not from an empty list.
    Undone(ItemID::GheSofa, PrankObjectiveState::Wait);
    (void)Open<PopupGameWin>(PopupID::PopupGameWin, 8);
    const std::vector<std::string> won = Events("win_level");
    ASSERT_EQ(won.size(), 1u);
    // Only the start of the line is compared, which leaves room for further parameters after
    // these.
    EXPECT_EQ(won[0].rfind("win_level level=04 firstWinCount=00", 0), 0u) << won[0];
    EXPECT_TRUE(Events("trap_lose").empty());
    EXPECT_TRUE(Events("lose_level").empty());
}

}  // namespace
}  // namespace game::test

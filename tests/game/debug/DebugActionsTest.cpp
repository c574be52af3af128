// The testers' panel's actions without drawing it: each reaches the same managers as play (saved
// files, the level's game manager, the loader, the marketing switch) and refuses what it cannot do.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/Time.h"
#include "game/data/ItemManager.h"
#include "game/data/LevelDataManager.h"
#include "game/data/UserData.h"
#include "game/debug/DebugActions.h"
#include "game/play/GameEventsSystem.h"
#include "game/play/GameManager.h"
#include "game/play/GameScene.h"
#include "game/play/MarketingMode.h"
#include "tests/game/ui/ScreensFixture.h"

namespace game::test {
namespace {

// Runs the debug actions against real scenes and checks each result twice where it can: in the
// managers and in the snapshot from DebugActions::Read. Tests either start cold into the menu,
// where no level runs, or use PlayFirstLevel to reach a level in its Playing state. The case
// tables are sequences, not independent rows: each row starts from the value the row before it
// left behind, so their order matters.
class DebugActionsTest : public ScreensFixture {
protected:
    // The marketing switch and the start level are static and outlive a test, so both are put back
    // before the base fixture tears down.
    void TearDown() override {
        MarketingMode::Set(false);
        GameScene::startLevel = 0;
        ScreensFixture::TearDown();
    }
    // Dereferences the UserData instance unchecked, so call it only once a cold start or a level
    // load has created it.
    [[nodiscard]] static ItemManager& Items() { return *UserData::Instance()->itemManager; }
    [[nodiscard]] static LevelDataManager& Levels() { return *UserData::Instance()->levelDataManager; }
    // Level 1 straight from the command line, stepped until its warm-up is over.
    void PlayFirstLevel() {
        GameScene::LoadAtLevel(1);
        ASSERT_TRUE(StepUntilScene("GameScene"));
        // Stops at the first Playing step, or gives up after 1200. The ASSERT macros return from
        // the enclosing function, which therefore has to be void.
        for (int i = 0; i < 1200 && !Playing(); ++i) Step();
        ASSERT_TRUE(Playing()) << "the level never left its warm-up";
    }
    [[nodiscard]] static bool Playing() {
        // Before a level has created its GameManager the instance is null, which counts as not
        // playing and lets the loop above keep stepping.
        const GameManager* gm = GameManager::Instance();
        return gm && gm->state() == GameManager::GameState::Playing;
    }
};

TEST_F(DebugActionsTest, CoinsAreGivenAndTakenNeverBelowZeroAndSaved) {
    ColdStartToMenu();
    struct Case {
        int change;
        bool done;
        int after;
    };
    Items().SetItem(ItemID::Coin, 500);
    // From 500: +100 gives 600, -250 gives 350, and 0 is refused. Taking 10000 from 350 succeeds
    // but stops at 0, while taking 5 from 0 is refused because nothing would change.
    const std::vector<Case> cases = {{100, true, 600}, {-250, true, 350}, {0, false, 350},
                                     {-10000, true, 0}, {-5, false, 0},   {12345, true, 12345}};
    for (const Case& c : cases) {
        EXPECT_EQ(DebugActions::AddCoins(c.change), c.done) << c.change;
        EXPECT_EQ(Items().Item(ItemID::Coin), c.after) << c.change;
        EXPECT_EQ(DebugActions::Read().coins, c.after) << c.change;
    }
    // The test never saves by itself, so the value survives this reload only if AddCoins stored
    // it.
    Items().Load();
    EXPECT_EQ(Items().Item(ItemID::Coin), 12345) << "the change reached the save file";
}

TEST_F(DebugActionsTest, UnlockingRecordsEveryLevelUpToTheOneAskedAndRefusesTheRest) {
    ColdStartToMenu();
    struct Case {
        int level;
        bool done;
        int highest;
    };
    // A level is accepted only above the highest one reached and up to MaxLevel. After 4, asking
    // for 2 is refused and the highest stays 4; 7 then raises it.
    const std::vector<Case> cases = {{0, false, 0},  {4, true, 4},   {2, false, 4}, {-1, false, 4},
                                     {LevelDataManager::MaxLevel + 1, false, 4}, {7, true, 7}};
    for (const Case& c : cases) {
        EXPECT_EQ(DebugActions::UnlockLevels(c.level), c.done) << c.level;
        EXPECT_EQ(Levels().highestLevel(), c.highest) << c.level;
    }
    // The requests were only 4 and 7, so finding data for 5 and 6 shows that the levels between
    // are filled in too.
    for (int level = 0; level <= 7; ++level) EXPECT_NE(Levels().GetLevelData(level), nullptr) << level;
    EXPECT_EQ(Levels().GetLevelData(8), nullptr);
    EXPECT_EQ(Levels().playingLevel(), 7);
}

TEST_F(DebugActionsTest, JumpingLoadsTheGameSceneOnThatLevel) {
    ColdStartToMenu();
    ASSERT_TRUE(DebugActions::JumpToLevel(2));
    // Checked before the scene is stepped in: the level is already chosen when JumpToLevel
    // returns, ahead of the load.
    EXPECT_EQ(Levels().playingLevel(), 2);
    EXPECT_EQ(Levels().highestLevel(), 2) << "a level jumped to is unlocked";
    ASSERT_TRUE(StepUntilScene("GameScene"));
    EXPECT_EQ(DebugActions::Read().playingLevel, 2);
    EXPECT_FALSE(DebugActions::JumpToLevel(-1));
    EXPECT_FALSE(DebugActions::JumpToLevel(LevelDataManager::MaxLevel + 1));
}

TEST_F(DebugActionsTest, TheGameSpeedTakesZeroToTheMostAndKeepsItsValueOtherwise) {
    ColdStartToMenu();
    struct Case {
        float scale;
        bool done;
        float after;
    };
    // Both ends of the range are accepted, and a refused value leaves the last good one: -1 keeps
    // 2.5, and the two refusals after 0 keep 0. NaN needs its own row because every ordered
    // comparison with it is false, so a check that only looks for values out of range would let it
    // through.
    const std::vector<Case> cases = {{2.5f, true, 2.5f},  {-1.f, false, 2.5f},   {0.f, true, 0.f},
                                     {DebugActions::kMaxTimeScale + 0.5f, false, 0.f},
                                     {std::nanf(""), false, 0.f}, {DebugActions::kMaxTimeScale, true, DebugActions::kMaxTimeScale}};
    for (const Case& c : cases) {
        EXPECT_EQ(DebugActions::SetTimeScale(c.scale), c.done) << c.scale;
        EXPECT_FLOAT_EQ(eng::Time::timeScale(), c.after) << c.scale;
    }
    (void)DebugActions::SetTimeScale(1.f);
}

TEST_F(DebugActionsTest, SkinsAndPetsAreGivenWornAndSavedOnlyOnTheirOwnKind) {
    ColdStartToMenu();
    struct Case {
        bool pet;
        ItemID id;
        bool done;
    };
    // The monkey is accepted as a pet and the cat refused as a skin. None is a valid pet choice
    // and takes the current one off.
    const std::vector<Case> cases = {{false, ItemID::Skin_Timmy_3, true}, {false, ItemID::Skin_Player_Cat, false},
                                     {false, ItemID::Coin, false},        {true, ItemID::Skin_Player_Monkey, true},
                                     {true, ItemID::Skin_Timmy_5, false}, {true, ItemID::None, true}};
    for (const Case& c : cases) {
        // Read before the call, so that a refused row can be compared with what was worn until
        // then.
        const ItemID before = c.pet ? Items().itemData->usingPlayerPet : Items().itemData->usingSkin;
        EXPECT_EQ(c.pet ? DebugActions::WearPet(c.id) : DebugActions::WearSkin(c.id), c.done);
        const ItemID worn = c.pet ? Items().itemData->usingPlayerPet : Items().itemData->usingSkin;
        EXPECT_EQ(worn, c.done ? c.id : before);
        if (c.done && c.id != ItemID::None) {
            EXPECT_GT(Items().Item(c.id), 0) << "a worn skin is owned";
        }
    }
    Items().Load();
    EXPECT_EQ(Items().itemData->usingSkin, ItemID::Skin_Timmy_3);
    EXPECT_EQ(Items().itemData->usingPlayerPet, ItemID::None);
    // Taking the pet off in the last row does not take it away: it is still owned after the
    // reload.
    EXPECT_GT(Items().Item(ItemID::Skin_Player_Monkey), 0);
}

TEST_F(DebugActionsTest, TheMarketingSwitchIsAnnouncedOnTheHub) {
    ColdStartToMenu();
    std::vector<bool> heard;
    const auto id = GameEventsSystem::OnToggleAdsAndUI.AddListener([&heard](bool on) { heard.push_back(on); });
    EXPECT_TRUE(DebugActions::SetMarketing(true));
    EXPECT_TRUE(DebugActions::Read().marketing);
    EXPECT_TRUE(DebugActions::SetMarketing(false));
    // The listener writes into a local vector, so it is removed before that vector goes out of
    // scope.
    GameEventsSystem::OnToggleAdsAndUI.RemoveListener(id);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

// Read must still work in the menu: it reports no running level and an empty enemy state.
TEST_F(DebugActionsTest, WithoutALevelThePlayActionsDoNothing) {
    ColdStartToMenu();
    EXPECT_FALSE(DebugActions::EndLevel(true));
    EXPECT_FALSE(DebugActions::AddAnger(10));
    const DebugActions::Snapshot s = DebugActions::Read();
    EXPECT_FALSE(s.levelRunning);
    EXPECT_TRUE(s.enemyState.empty());
}

TEST_F(DebugActionsTest, WinningOrLosingAtOnceEndsTheLevelAsPlayWouldAndOpensItsPopup) {
    struct Case {
        bool win;
        PopupID popup;
    };
    // Each outcome needs a level of its own, since a level that is over refuses a second ending.
    for (const Case c : {Case{true, PopupID::PopupGameWin}, Case{false, PopupID::PopupGameLose}}) {
        PlayFirstLevel();
        // Empty until the event fires, so an event that never came differs from both a win and a
        // loss.
        std::optional<bool> outcome;
        GameEventsSystem::OnGameOver.AddListener([&outcome](bool won) { outcome = won; });
        ASSERT_TRUE(DebugActions::EndLevel(c.win));
        EXPECT_EQ(outcome, c.win);
        EXPECT_EQ(GameManager::Instance()->state(), GameManager::GameState::Over);
        EXPECT_FALSE(DebugActions::EndLevel(!c.win)) << "a level ends once";
        EXPECT_FALSE(DebugActions::AddAnger(10));
        // The win delay plus a second of slack is used for both popups.
        StepSeconds(GameScene::kWinPopupDelay + 1.f);
        EXPECT_TRUE(PopupManager::Instance()->IsPopupActive(c.popup)) << c.win;
        // Back to the menu, so that the next pass waits for a newly loaded GameScene and not the
        // one just finished.
        eng::SceneManager::LoadScene("MenuScene");
        ASSERT_TRUE(StepUntilScene("MenuScene"));
    }
}

TEST_F(DebugActionsTest, AngerPastTheThresholdSendsTheEnemyOnHisRageSearch) {
    PlayFirstLevel();
    EXPECT_FALSE(DebugActions::AddAnger(0));
    ASSERT_TRUE(DebugActions::AddAnger(10));
    EXPECT_EQ(DebugActions::Read().angryScore, 10);
    EXPECT_NE(DebugActions::Read().enemyState, "SeekPlayer");
    // The 10 points from before plus startAngryScore carry the score past the threshold, and it
    // must then read exactly maxAngryScore.
    ASSERT_TRUE(DebugActions::AddAnger(GameManager::startAngryScore));
    EXPECT_EQ(DebugActions::Read().angryScore, GameManager::maxAngryScore);
    // The score changes at once, but the enemy gets a few steps to switch state before the
    // snapshot is taken.
    Step(5);
    const DebugActions::Snapshot s = DebugActions::Read();
    EXPECT_EQ(s.enemyState, "SeekPlayer");
    // Rage alone does not end the level.
    EXPECT_EQ(s.gameState, "Playing");
    EXPECT_GT(s.pranksTotal, 0);
}

}  // namespace
}  // namespace game::test

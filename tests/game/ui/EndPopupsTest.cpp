// The win and lose popups as a level ends: what they pay with and without the video, the skin
// progress a first win adds, where the player goes next, and the taps and late answers that must
// never pay twice.

#include <gtest/gtest.h>

#include "game/data/ItemManager.h"
#include "game/data/SettingManager.h"
#include "game/data/GameAssetsManager.h"
#include "game/play/GameEventsSystem.h"
#include "game/ui/PopupEndLevel.h"
#include "tests/game/ui/EndPopupsFixture.h"

namespace game::test {
namespace {

// The rule tests call PopupGameEnd's static functions with plain numbers, and the others open a
// win or lose popup over real managers and compare coins, level records and scenes. Opening a
// popup already pays the level coins and records the result, so every test prepares the playing
// level and stored progress first and reads its coin baseline before Open. Where no HeldVideo is
// present the reward arrives without the test's help; where one is, the test decides when and how
// often the answer comes. Loops close all popups between cases because the popup object is reused.
class EndPopupsTest : public EndPopupsFixture {};

TEST(EndPopupRules, TheArrowsQuarterPicksTheMultiplier) {
    struct Case {
        float x, halfWidth;
        int multiplier;
    };
    // The distance from the centre is taken as a share of the half width, and an exact boundary
    // belongs to the inner quarter. With 260, 196 is just over three quarters and gives 2, while
    // 195 is exactly three quarters and gives 3. Only the exact centre gives 6. An arrow past the
    // end or a zero width falls back to 2.
    const Case cases[] = {{260.f, 260.f, 2}, {-260.f, 260.f, 2}, {196.f, 260.f, 2}, {195.f, 260.f, 3},
                          {-131.f, 260.f, 3}, {130.f, 260.f, 4},  {66.f, 260.f, 4},  {65.f, 260.f, 5},
                          {-1.f, 260.f, 5},   {0.f, 260.f, 6},    {900.f, 260.f, 2}, {10.f, 0.f, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(PopupGameEnd::MultiplierAt(c.x, c.halfWidth), c.multiplier) << c.x << " on " << c.halfWidth;
}

TEST(EndPopupRules, TheCommentIsTheGreatestStepNotAboveTheScore) {
    // The pairs sit on both sides of a step, such as 19 and 20 or 59 and 60. A negative score
    // takes the lowest comment.
    const std::pair<int, const char*> cases[] = {{-3, "MAYBE NEXT TIME!"}, {0, "MAYBE NEXT TIME!"}, {1, "OKAY!"},
                                                 {19, "OKAY!"},           {20, "GOOD JOB!"},       {59, "FABULOUS!"},
                                                 {60, "AMAZING!"},        {500, "AMAZING!"}};
    for (const auto& [score, text] : cases) EXPECT_EQ(PopupGameEnd::Comment(score), text) << score;
}

TEST_F(EndPopupsTest, TheWinPaysTheLevelCoinsAndTheVideoOnlyTheDifference) {
    struct Case {
        const char* name;
        bool takeVideo;
        float arrowX;
        int total;  // coins gained for a score of 8 (40 level coins)
        const char* claim;
        int preview;  // the coins the video would bring in all, shown beside the offer
    };
    // A score of 8 pays 40 coins, 5 a point. At -250 the claim is x2, so the video adds 40 to
    // reach 80; at 20 it is x5, so it adds 160 to reach 200. The declined case previews 240 but
    // keeps 40.
    const Case cases[] = {{"declined", false, 0.f, 40, "Claim x6", 240},
                          {"outer quarter", true, -250.f, 80, "Claim x2", 80},
                          {"central quarter", true, 20.f, 200, "Claim x5", 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayingLevel(1);
        const int before = Coins();
        PopupGameWin& win = Open<PopupGameWin>(PopupID::PopupGameWin, 8);
        EXPECT_EQ(Coins(), before + 40) << "paid as it shows, before any tap";
        // The arrow has to be held still before the video is taken, since its position decides the
        // multiplier.
        StopArrowAt(win, c.arrowX);
        EXPECT_EQ(win.tmp_multiplier->text, c.claim);
        EXPECT_EQ(win.tmp_coinMultiplier->text, std::to_string(c.preview));
        if (c.takeVideo) {
            Tap("btnVideo");
            StepSeconds(PopupGameEnd::kCountSeconds);
            EXPECT_EQ(win.txtScore->text, std::to_string(c.total));
        } else {
            StepSeconds(PopupGameEnd::kContinueDelaySeconds);
            EXPECT_TRUE(win.btnNextLoseIt->gameObject().activeSelf()) << "the plain continue appears";
        }
        EXPECT_EQ(Coins(), before + c.total);
        popups->DisableAllPopup();
    }
}

TEST_F(EndPopupsTest, AFailedVideoKeepsTheBaseCoinsAndOffersToGoOn) {
    HeldVideo& ads = world().CreateGameObject("Ads").AddComponent<HeldVideo>();
    Step();
    PlayingLevel(1);
    const int before = Coins();
    int answers = 0;
    const OvoListenerId listener =
        GameEventsSystem::OnAdsRewardEnd.AddListener([&](bool granted) { answers += granted ? 100 : 1; });
    PopupGameWin& win = Open<PopupGameWin>(PopupID::PopupGameWin, 8);
    Tap("btnVideo");
    ASSERT_EQ(ads.fails.size(), 1u);
    ads.fails[0]();
    Step(20);
    // The listener refers to a local variable, so it is removed before that variable goes out of
    // scope.
    GameEventsSystem::OnAdsRewardEnd.RemoveListener(listener);
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(popups->IsPopupActive(PopupID::PopupMessage));
    EXPECT_EQ(Coins(), before + 40);
    EXPECT_TRUE(win.btnNextVideo->gameObject().activeSelf()) << "declining the message still leaves a way on";
}

TEST_F(EndPopupsTest, DoubleTapsAndLateAnswersNeverPayTwice) {
    HeldVideo& ads = world().CreateGameObject("Ads").AddComponent<HeldVideo>();
    Step();
    PlayingLevel(1);
    const int before = Coins();
    PopupGameWin& win = Open<PopupGameWin>(PopupID::PopupGameWin, 8);
    StopArrowAt(win, -250.f);
    win.OnVideo();
    win.OnVideo();
    ASSERT_EQ(ads.rewards.size(), 1u) << "the offer is taken once";
    ads.rewards[0]();
    // The same answer is delivered twice. The x2 claim adds 40 to the 40 already paid, and the
    // repeat must leave the gain at 80.
    ads.rewards[0]();
    EXPECT_EQ(Coins(), before + 80);

    // The popup is reused for the next level; an answer for the earlier show pays nothing there.
    popups->DisableAllPopup();
    PopupGameWin& again = Open<PopupGameWin>(PopupID::PopupGameWin, 8);
    // This must be the same object, or the late answer below would not be reaching a popup that is
    // showing again.
    ASSERT_EQ(&again, &win);
    const int afterSecondWin = Coins();
    ads.rewards[0]();
    EXPECT_EQ(Coins(), afterSecondWin);
    again.OnContinue();
    again.OnContinue();
    EXPECT_TRUE(again.isClosing());
}

TEST_F(EndPopupsTest, TheCoinsAreSavedBeforeTheCountEnds) {
    PlayingLevel(1);
    const int before = Coins();
    Open<PopupGameWin>(PopupID::PopupGameWin, 12);
    // The app may be sent away mid-count: the next run already reads the coins.
    ItemManager& nextRun = world().CreateGameObject("NextRun").AddComponent<ItemManager>();
    // A second manager reads the saved data with no wait for the counters. A score of 12 pays 60
    // coins, and they must already be stored.
    nextRun.Load();
    EXPECT_EQ(nextRun.Item(ItemID::Coin), before + 60);
}

TEST_F(EndPopupsTest, AFirstWinAdvancesTheSkinAndAHundredOffersIt) {
    struct Case {
        const char* name;
        int level;
        int from;
        bool replay;
        int stored;
        bool unlock;
        const char* percent;
    };
    // A first win adds 20. From 80 it reaches 100, which shows as 100% and unlocks, while the
    // stored value starts again at 0. A replay leaves 40 as it was. Each case has its own level,
    // so an earlier win cannot turn a first win into a replay.
    const Case cases[] = {{"first win", 5, 0, false, 20, false, "20%"},
                          {"reaching 100", 7, 80, false, 0, true, "100%"},
                          {"replay", 9, 40, true, 40, false, "40%"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayingLevel(c.level);
        // Records an earlier win, so the popup meets a level that has already been won.
        if (c.replay) Levels().UpdateLevelData(c.level, 3, true);
        Items().itemData->progressionSkin = c.from;
        PopupGameWin& win = Open<PopupGameWin>(PopupID::PopupGameWin, 4);
        StepSeconds(PopupGameWin::kSkinSeconds);
        EXPECT_EQ(Items().itemData->progressionSkin, c.stored);
        EXPECT_EQ(win.canShowUnlock, c.unlock);
        EXPECT_EQ(win.tmp_skinPercent->text, c.percent);
        EXPECT_EQ(win.tmp_skinReminder->gameObject().activeSelf(), c.replay);
        EXPECT_EQ(win.tmp_skinReminder->text, "Win new levels to continue unlocking!");
        if (c.unlock) {
            EXPECT_EQ(win.skinToUnlock, Items().ProgressionSkinId());
        }
        popups->DisableAllPopup();
    }
}

TEST_F(EndPopupsTest, ContinuingAfterAHundredOffersTheSkinAndNeverGetsStuck) {
    PlayingLevel(4);
    Items().itemData->progressionSkin = 80;
    PopupGameWin& win = Open<PopupGameWin>(PopupID::PopupGameWin, 4);
    ASSERT_TRUE(win.canShowUnlock);
    win.OnContinue();
    // The flag is cleared on continuing, so the earned skin is not offered again by the same
    // showing.
    EXPECT_FALSE(win.canShowUnlock);
    // The earned skin is offered; closing the offer, whatever the answer, moves on to the next level.
    Step(2);
    ASSERT_TRUE(popups->IsPopupActive(PopupID::PopupUnlockItem));
    popups->CloseCurrentPopup();
    EXPECT_TRUE(StepUntilScene("GameScene")) << "still in " << SceneNow();
    EXPECT_FALSE(popups->IsPopupActive(PopupID::PopupGameWin));
}

TEST_F(EndPopupsTest, WithEverySkinOwnedTheProgressIsNeitherShownNorChanged) {
    // Owning every active skin leaves nothing to unlock. Without this a first win would move the
    // progress from 60 to 80.
    for (const SkinData& skin : GameAssetsManager::Instance()->ActiveSkinPlayer) Items().SetItem(skin.SkinId, 1);
    Items().itemData->progressionSkin = 60;
    PlayingLevel(2);
    PopupGameWin& win = Open<PopupGameWin>(PopupID::PopupGameWin, 4);
    EXPECT_EQ(win.tmp_skinReminder->text, "More skins come soon!");
    EXPECT_FALSE(win.tmp_skinPercent->gameObject().activeSelf());
    EXPECT_EQ(Items().itemData->progressionSkin, 60);
}

TEST_F(EndPopupsTest, TheWinRecordsTheLevelAndMovesToTheNextOne) {
    PlayingLevel(3);
    PopupGameWin& win = Open<PopupGameWin>(PopupID::PopupGameWin, 4);
    EXPECT_EQ(Levels().GetLevelData(3)->winCount, 1);
    EXPECT_EQ(Levels().GetLevelData(3)->star, 3);
    // The playing level has already moved on while the popup shows, so from here it no longer
    // names the level just won.
    EXPECT_EQ(Levels().playingLevel(), 4);
    EXPECT_EQ(win.nextLevel, 4);
    EXPECT_FALSE(win.isEndLevel);
    EXPECT_EQ(win.txtComment->text, "OKAY!");
}

TEST_F(EndPopupsTest, WinningTheLastLevelKeepsItAndOpensTheEnd) {
    PlayingLevel(LevelDataManager::MaxLevel);
    PopupGameWin& win = Open<PopupGameWin>(PopupID::PopupGameWin, 4);
    Step(20);
    EXPECT_TRUE(win.isEndLevel);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Het level"));
    // There is no level after the last, so the playing level stays where it is and the end popup
    // opens instead.
    EXPECT_EQ(Levels().playingLevel(), LevelDataManager::MaxLevel);
    EXPECT_TRUE(popups->IsPopupActive(PopupID::PopupEndLevel));
}

TEST_F(EndPopupsTest, TheRatingIsAskedOnlyIntoLevelsTenTwentyAndThirty) {
    // The pairs give the level just won, so 9 leads into 10 and asks. Winning 39 leads into 40 and
    // winning 10 leads into 11, and neither asks.
    const std::pair<int, bool> cases[] = {{9, true}, {19, true}, {29, true}, {39, false}, {10, false}};
    for (const auto& [won, asks] : cases) {
        SCOPED_TRACE(won);
        PlayingLevel(won);
        Open<PopupGameWin>(PopupID::PopupGameWin, 4);
        Step(20);
        EXPECT_EQ(popups->IsPopupActive(PopupID::PopupRateGame), asks);
        popups->DisableAllPopup();
    }
}

TEST_F(EndPopupsTest, AMiniGameLevelHandsOverToItsScene) {
    PlayingLevel(2);
    PopupGameWin& win = Open<PopupGameWin>(PopupID::PopupGameWin, 4, [](PopupGameWin& w) {
        // The level info is set while the popup is being opened, and continuing then loads the
        // named scene instead of GameScene.
        w.curLevelInfo = {true, "SplashScene"};
    });
    win.OnContinue();
    EXPECT_TRUE(StepUntilScene("SplashScene")) << "still in " << SceneNow();
}

TEST_F(EndPopupsTest, TheLosePaysTheLevelCoinsAndRetriesTheSameLevel) {
    struct Case {
        bool miniGame;
        const char* button;
        int paid;
        int failed;
    };
    // An ordinary loss with a score of 6 pays 30 coins and counts one failure. A mini-game pays
    // its own score of 45 as it stands and counts none.
    const Case cases[] = {{false, "Try Again", 30, 1}, {true, "Next", 45, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // The cases use levels 6 and 7, so each failure count starts from its own record.
        PlayingLevel(6 + (c.miniGame ? 1 : 0));
        const int level = Levels().playingLevel();
        const int before = Coins();
        PopupGameLose& lose = Open<PopupGameLose>(PopupID::PopupGameLose, 6, [&](PopupGameLose& p) {
            // Open switches mini-game mode off before it runs this callback, so the value set here
            // is the one that holds.
            p.SetIsMiniGame(c.miniGame);
            p.curScore = 45;
        });
        EXPECT_EQ(Coins(), before + c.paid);
        EXPECT_EQ(lose.txtNext->text, c.button);
        EXPECT_EQ(lose.tmp_loseIt->text, c.button);
        EXPECT_EQ(lose.txtComment->text, "MAYBE NEXT TIME!");
        EXPECT_EQ(Levels().GetLevelData(level)->failedCount, c.failed);
        EXPECT_EQ(Levels().playingLevel(), level);
        popups->DisableAllPopup();
    }
}

}  // namespace
}  // namespace game::test

// The scene flow a player walks: cold start through the splash to the menu, play into the game
// scene, the pause menu's quit back to the menu, the update request, the level stepping of the
// menu, and loads that cannot happen.

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/data/LevelDataManager.h"
#include "game/data/UserData.h"
#include "game/ui/Loader.h"
#include "game/ui/MenuScene.h"
#include "game/ui/PopupManager.h"
#include "tests/game/ui/ScreensFixture.h"

namespace game::test {
namespace {

// Walks the game's scenes with simulated taps and the back key, then checks the active scene, the
// texts on screen and the open popups. Tests that need the menu begin with ColdStartToMenu, which
// goes through the splash as a real start does. Objects are looked up by name through Find, which
// skips inactive ones, so null means not showing. Loads and popups take frames, hence the Step
// calls between an action and its check.
class SceneFlowTest : public ScreensFixture {
protected:
    // A hidden object and one without a Text component both give the placeholder, so a failed
    // comparison names what was missing instead of crashing on null.
    [[nodiscard]] std::string TextOf(const std::string& name) {
        eng::GameObject* go = Find(name);
        const auto* text = go ? go->GetComponent<eng::Text>() : nullptr;
        return text ? text->text : "<" + name + " not showing>";
    }
    // Needs a live UserData, so call it after the cold start.
    [[nodiscard]] LevelDataManager& Levels() { return *UserData::Instance()->levelDataManager; }
};

TEST_F(SceneFlowTest, TapsLeadFromAColdStartIntoALevelAndBackToTheMenu) {
    ColdStartToMenu();
    EXPECT_EQ(TextOf("txtLevel"), "Level 1");
    EXPECT_TRUE(SplashScene::isLoaded);

    Tap("btnPlay");
    ASSERT_TRUE(StepUntilScene("GameScene"));
    Step(90);
    Tap("btnPause");
    Step(30);
    ASSERT_TRUE(PopupManager::Instance()->IsPopupActive(PopupID::PopupSettingInGame));
    Tap("btnQuit");
    Step(30);
    EXPECT_EQ(TextOf("txtTitle"), "Are you sure?");
    Tap("btnYes");
    ASSERT_TRUE(StepUntilScene("MenuScene"));
    Step(90);
    EXPECT_FALSE(PopupManager::Instance()->hasPopup()) << "no dialog of the level shows over the menu";
    EXPECT_NE(Find("btnPlay"), nullptr);
}

TEST_F(SceneFlowTest, ANewerPublishedVersionAsksForAnUpdateAndEveryWayOutGoesOnToTheMenu) {
    struct Case {
        const char* how;
        int published;
    };
    for (const Case c : {Case{"back key", 2}, Case{"close button", 2}, Case{"update button", 2}}) {
        SCOPED_TRACE(c.how);
        // Each case needs a run of its own, so the fixture is restarted by hand. SetUp puts the
        // plain VersionSource back, so the published version has to be set after it.
        TearDown();
        SetUp();
        SplashScene::versionSource = std::make_shared<PublishedVersion>(c.published);
        eng::SceneManager::LoadScene("SplashScene");
        Step(60);
        ASSERT_EQ(SceneNow(), "SplashScene") << "the splash waits for the player";
        ASSERT_EQ(TextOf("txtTitle"), SplashScene::kUpdateTitle);
        EXPECT_EQ(Find("btnNo"), nullptr) << "no answer for 'No': only update and close";
        // The std::string matters: == on two const char pointers would compare addresses, not
        // text.
        if (std::string(c.how) == "back key")
            PressBack();
        else
            Tap(std::string(c.how) == "close button" ? "btnClose" : "btnYes");
        EXPECT_TRUE(StepUntilScene("MenuScene", 200));
    }
}

TEST_F(SceneFlowTest, TheArrowsStepBetweenUnlockedLevelsOnly) {
    ColdStartToMenu();
    EXPECT_EQ(Find("btn_PrevLevel"), nullptr) << "a fresh player has neither arrow";
    EXPECT_EQ(Find("btn_NextLevel"), nullptr);

    // Levels count from 0 in the data and from 1 on screen, so adding 1, 2 and 3 lets the player
    // reach Level 4.
    ASSERT_TRUE(Levels().NewLevelData(1));
    ASSERT_TRUE(Levels().NewLevelData(2));
    ASSERT_TRUE(Levels().NewLevelData(3));
    // One step back and one forward end on level 3 again, but run the menu's own stepping after
    // the data was changed behind it.
    MenuScene::Instance()->OnPrevLevel();
    MenuScene::Instance()->OnNextLevel();
    Step();
    struct Case {
        const char* press;
        int level;
        bool prev, next;
    };
    // The order matters, as each case starts where the last one stopped: 3, then 2, 1 and 0 with
    // the left arrow, then 1 with the right. The empty press checks the state before any tap.
    const Case cases[] = {
        {"", 3, true, false},           {"btn_PrevLevel", 2, true, true}, {"btn_PrevLevel", 1, true, true},
        {"btn_PrevLevel", 0, false, true}, {"btn_NextLevel", 1, true, true},
    };
    for (const Case& c : cases) {
        if (*c.press) Tap(c.press);
        SCOPED_TRACE(c.press);
        EXPECT_EQ(Levels().playingLevel(), c.level);
        EXPECT_EQ(TextOf("txtLevel"), "Level " + std::to_string(c.level + 1));
        EXPECT_EQ(Find("btn_PrevLevel") != nullptr, c.prev);
        EXPECT_EQ(Find("btn_NextLevel") != nullptr, c.next);
    }
    // Next at the highest level keeps it.
    Levels().SetPlayingLevel(3);
    MenuScene::Instance()->OnNextLevel();
    EXPECT_EQ(Levels().playingLevel(), 3);
}

TEST_F(SceneFlowTest, TheScorePreviewCountsObjectivesAndTheirPoints) {
    using O = MenuLevelPreview::Objective;
    EXPECT_EQ(MenuScene::ScorePreview({}), 50);
    // The sums fit 50 per objective plus 5 per coin: 50 + 5 * 10 = 100 and 50 + 5 * 4 = 70. Two
    // objectives for the same item count separately; merged into one of 14 coins they would add
    // 120, not 170.
    EXPECT_EQ(MenuScene::ScorePreview({O{ItemID::Coin, 10}, O{ItemID::Coin, 4}}), 50 + 100 + 70);
}

TEST_F(SceneFlowTest, TheFirstLoadingFrameShowsTenPercent) {
    ColdStartToMenu();
    Loader::GetInstance()->LoadScene("GameScene", true);
    // Read before any frame has run, so this is the text that LoadScene itself leaves on screen.
    EXPECT_EQ(TextOf("percent"), "Loading...");
    Step();
    EXPECT_EQ(TextOf("percent"), "Loading progress: 10%");
    ASSERT_TRUE(StepUntilScene("GameScene"));
}

TEST_F(SceneFlowTest, ASceneThatCannotLoadKeepsTheCurrentOneAndTellsThePlayer) {
    ColdStartToMenu();
    Loader::GetInstance()->LoadScene("NoSuchScene", true);
    Step(120);
    EXPECT_EQ(SceneNow(), "MenuScene");
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "NoSuchScene"));
    EXPECT_EQ(Find("UILoader"), nullptr) << "the loading screen does not stay over the menu";
    EXPECT_EQ(TextOf("txtTitle"), "Loading failed");
    // Tap finds the button because it is still active behind the message; the press lands on
    // whatever is in front at that point.
    Tap("btnPlay");
    Step(120);
    EXPECT_EQ(SceneNow(), "MenuScene") << "the message is in front: play is not pressed through it";
}

TEST_F(SceneFlowTest, TheBackKeyDuringALoadLeavesNothingStuck) {
    ColdStartToMenu();
    Tap("btnPlay");
    PressBack();
    ASSERT_TRUE(StepUntilScene("GameScene"));
    Step(90);
    EXPECT_EQ(Find("UILoader"), nullptr);
    Tap("btnPause");
    Step(30);
    EXPECT_TRUE(PopupManager::Instance()->IsPopupActive(PopupID::PopupSettingInGame)) << "input still works";
}

}  // namespace
}  // namespace game::test

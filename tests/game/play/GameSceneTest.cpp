// The authored game scene as a level meets it: which controls each hub event switches, the tool
// panels, the end popups' timing, the marketing mode, rotation and the cooldown ring.

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/level/PrankObjective.h"
#include "game/level/PrankToolBundle.h"
#include "game/play/GameEventsSystem.h"
#include "game/play/GameScene.h"
#include "game/play/MarketingMode.h"
#include "game/player/PlayerInput.h"
#include "tests/game/ui/ScreensFixture.h"

namespace game::test {
namespace {

// Loads the game scene at level 1 for each test, then drives it from outside by raising static hub
// events, tapping buttons or pressing keys, and reads the result off the scene's public widgets.
// Some reactions are checked straight after the call and others only after stepping frames, which
// shows what happens at once and what is animated or delayed. Shown, ControlsOn and ShownCells
// reduce the widgets to what a player could see or use. The score comments at the end need no
// scene and are tested without the fixture.
class GameSceneTest : public ScreensFixture {
protected:
    // The hub's listeners are cleared before the load. Clearing them afterwards would also drop
    // those the scene has registered, and the events raised in the tests would reach nobody.
    void SetUp() override {
        ScreensFixture::SetUp();
        GameEventsSystem::RemoveAllListenersOfAllEvents();
        GameEventsSystem::currentOrient = Orient::Portrait;
        GameScene::LoadAtLevel(1);
        ASSERT_TRUE(StepUntilScene("GameScene"));
        Step(2);
        scene = GameScene::Instance();
        ASSERT_NE(scene, nullptr);
    }
    // Marketing mode and the start level are static, so a test that ends early with the mode on
    // would otherwise hide the interface in the next one.
    void TearDown() override {
        MarketingMode::Set(false);
        GameScene::startLevel = 0;
        ScreensFixture::TearDown();
    }

    // An object under an inactive parent counts as hidden even if it is active itself, and so does
    // a null component.
    [[nodiscard]] static bool Shown(const eng::Component* c) { return c && c->gameObject().activeInHierarchy(); }
    // The controls count as on only when the group takes input and the joystick is visible; either
    // one missing makes them off.
    [[nodiscard]] bool ControlsOn() const {
        const eng::Joystick* stick = PlayerInput::Instance()->joystickMovement.Get();
        return scene->canG_Controller->interactable && Shown(stick);
    }
    // Collects the labels of the visible cells in cell order, so one comparison checks how many
    // are shown, which ones and their text. Each visible cell must have a Text below it, as the
    // label is read without a null check.
    [[nodiscard]] std::vector<std::string> ShownCells(const std::vector<eng::Ref<eng::RectTransform>>& cells) const {
        std::vector<std::string> shown;
        for (const auto& cell : cells)
            if (Shown(cell.Get())) shown.push_back(cell->gameObject().GetComponentInChildren<eng::Text>()->text);
        return shown;
    }

    GameScene* scene = nullptr;
};

TEST_F(GameSceneTest, StartsWithTheControlsOffTheSkipButtonShownAndTheLevelLabelled) {
    EXPECT_FALSE(ControlsOn());
    EXPECT_TRUE(Shown(scene->btn_SkipAnim.Get()));
    EXPECT_FALSE(Shown(scene->tgl_scope.Get()));
    EXPECT_FALSE(Shown(scene->rct_ToolPick.Get()));
    EXPECT_EQ(scene->tmp_level->text, "Level \n 1");
    EXPECT_EQ(scene->tmp_prankCount->text, "0/2") << "the counter shows the first house's two pranks from the start";
    ASSERT_NE(PlayerInput::Instance(), nullptr);
    EXPECT_NE(PlayerInput::Instance()->joystickMovement.Get(), nullptr) << "the scene's input reads its joystick";

    Tap("btn_SkipAnim");
    EXPECT_TRUE(ControlsOn());
    EXPECT_FALSE(Shown(scene->btn_SkipAnim.Get()));
    // The extra 0.2 seconds make sure the one-second fade has finished.
    StepSeconds(1.2f);
    EXPECT_FLOAT_EQ(scene->canG_Controller->alpha, 1.f) << "the control group fades in over a second";
}

// All cases run on the same scene, so each starts from the state the previous one left and their
// order matters. The plain trap turns off controls that were on, and the repair turns them on
// again. The coin trap comes while they are already on, so its case shows that they are left
// alone.
TEST_F(GameSceneTest, EachHubEventSwitchesTheControlsAsTheLevelNeeds) {
    auto& trapObject = world().CreateGameObject("coin trap");
    auto& coinTrap = trapObject.AddComponent<PrankObjective>();
    // The video reward among the required tools is what sets this trap apart from the plain one,
    // whose tool list is left as created.
    coinTrap.toolsRequired = {ToolInfo(ItemID::Tool_VideoReward, 1)};
    auto& plainTrap = world().CreateGameObject("chair").AddComponent<PrankObjective>();
    struct Case {
        const char* event;
        std::function<void()> raise;
        bool controlsOn;
    };
    const Case cases[] = {
        {"zoom out", [] { GameEventsSystem::OnCameraSetZoom.Invoke(false); }, true},
        {"coin trap sprung", [&] { GameEventsSystem::OnEnemySurprise.Invoke(nullptr, &coinTrap); }, true},
        {"trap sprung", [&] { GameEventsSystem::OnEnemySurprise.Invoke(nullptr, &plainTrap); }, false},
        {"enemy repairs", [] { GameEventsSystem::OnEnemyStartFix.Invoke(nullptr, nullptr); }, true},
        {"zoom in", [] { GameEventsSystem::OnCameraSetZoom.Invoke(true); }, false},
        {"set-up failed", [] { GameEventsSystem::OnPlayerUseToolFail.Invoke({}, nullptr); }, true},
        {"caught", [] { GameEventsSystem::OnPlayerHasBeenCaught.Invoke(nullptr, nullptr); }, false},
    };
    for (const Case& c : cases) {
        c.raise();
        Step();
        EXPECT_EQ(ControlsOn(), c.controlsOn) << c.event;
    }
}

TEST_F(GameSceneTest, ZoomingOutShowsTheFullMapToggleSwitchedOff) {
    // The toggle is made visible and switched on first, so that finding it off later can only be
    // the work of the zoom event.
    scene->tgl_scope->gameObject().SetActive(true);
    scene->tgl_scope->SetIsOn(true);
    GameEventsSystem::OnCameraSetZoom.Invoke(true);
    EXPECT_FLOAT_EQ(scene->can_UI->alpha, 0.f);
    EXPECT_FLOAT_EQ(scene->can_UI_toggle->alpha, 0.f);
    GameEventsSystem::OnCameraSetZoom.Invoke(false);
    EXPECT_TRUE(Shown(scene->tgl_scope.Get()));
    EXPECT_FALSE(scene->tgl_scope->isOn);
    EXPECT_FLOAT_EQ(scene->can_UI->alpha, 1.f);
    EXPECT_FALSE(Shown(scene->btn_SkipAnim.Get())) << "the skip button belongs to the warm-up's first seconds";
}

TEST_F(GameSceneTest, ABundleOfTwoToolsShowsExactlyTheFirstTwoOfFourCells) {
    // With four cells present, a bundle of two must also leave two cells hidden, which the exact
    // list below checks.
    ASSERT_EQ(scene->buttonsPickTool.size(), 4u);
    auto& bundle = world().CreateGameObject("bundle").AddComponent<PrankToolBundle>();
    bundle.Tools = {ToolInfo(ItemID::BongDa, 1), ToolInfo(ItemID::Tool_VideoReward, 2)};
    GameEventsSystem::OnPlayerEnterPickTool.Invoke(&bundle);
    Step(30);
    EXPECT_TRUE(Shown(scene->rct_ToolPick.Get()));
    EXPECT_EQ(ShownCells(scene->buttonsPickTool), (std::vector<std::string>{"BongDa x1", "Tool_VideoReward x2"}));

    // A different count, 3 instead of 1, shows that the use panel takes its labels from this
    // event's tools and not from the bundle picked before.
    GameEventsSystem::OnPlayerEnterUseTool.Invoke(nullptr, {ToolInfo(ItemID::BongDa, 3)}, true);
    Step(30);
    EXPECT_EQ(ShownCells(scene->buttonsUseTool), (std::vector<std::string>{"BongDa x3"}));
    GameEventsSystem::OnPlayerPickToolSuccess.Invoke(&bundle);
    GameEventsSystem::OnPlayerUseToolSuccess.Invoke(nullptr);
    Step(60);
    // A panel pops out to nothing and stays enabled.
    EXPECT_NEAR(scene->rct_ToolPick->transform().localScale().x, 0.f, 1e-3f);
    // The panel stays active when closed, so Shown would still report it; the scale tells whether
    // it is gone.
    EXPECT_NEAR(scene->rct_ToolUse->transform().localScale().x, 0.f, 1e-3f);
}

TEST_F(GameSceneTest, AWinAsksForTheWinPopupTwoAndAHalfSecondsLaterALossAtOnce) {
    PopupManager& popups = *PopupManager::Instance();
    GameEventsSystem::OnGameOver.Invoke(true);
    // The two waits bracket the delay of 2.5 seconds: at 2.3 the popup must not be up, at 2.6 it
    // must.
    StepSeconds(2.3f);
    EXPECT_NE(popups.showingPopup, PopupID::PopupGameWin) << "too early";
    EXPECT_FALSE(ControlsOn());
    StepSeconds(0.3f);
    EXPECT_EQ(popups.showingPopup, PopupID::PopupGameWin);

    // Another popup is set by hand so that the win popup from above is no longer the current one
    // when the loss is raised. No frame is stepped after that event, so the lose popup has to be
    // requested within the call itself.
    popups.showingPopup = PopupID::PopupComingSoon;
    GameEventsSystem::OnGameOver.Invoke(false);
    EXPECT_EQ(popups.showingPopup, PopupID::PopupGameLose);
    EXPECT_FALSE(Shown(scene->btn_SkipAnim.Get()));
}

TEST_F(GameSceneTest, MarketingModeKeepsTheInterfaceHiddenAndSpaceTogglesIt) {
    // The key is held for one whole frame before it is released, so that the frame's input check
    // can see the press.
    eng::Input::SimulateKey(eng::KeyCode::Space, true);
    Step();
    eng::Input::SimulateKey(eng::KeyCode::Space, false);
    ASSERT_TRUE(MarketingMode::MarketingOn());
    EXPECT_FLOAT_EQ(scene->can_UI->alpha, 0.f);
    scene->ActiveUI(true);
    EXPECT_FLOAT_EQ(scene->can_UI->alpha, 0.f) << "marketing mode wins over the warm-up's end";
    EXPECT_FALSE(Shown(scene->btn_SkipAnim.Get()));
    // Leaving the mode brings the interface back within the call, with no frame stepped.
    MarketingMode::Set(false);
    EXPECT_FLOAT_EQ(scene->can_UI->alpha, 1.f);
}

// Only the reference width follows the orientation, 2400 on its side and 1280 upright; the height
// stays 720 in both.
TEST_F(GameSceneTest, RotatingSetsTheReferenceResolutionOfTheOrientation) {
    GameEventsSystem::OnDeviceOrientChange.Invoke(Orient::Landscape);
    EXPECT_EQ(scene->canScaler_UI->referenceResolution, glm::vec2(2400.f, 720.f));
    GameEventsSystem::OnDeviceOrientChange.Invoke(Orient::Portrait);
    EXPECT_EQ(scene->canScaler_UI->referenceResolution, glm::vec2(1280.f, 720.f));
}

TEST_F(GameSceneTest, TheCooldownRingEmptiesInGameTimeAndHides) {
    scene->StartCooldown(1.f);
    EXPECT_TRUE(Shown(scene->rct_cooldown.Get()));
    StepSeconds(0.5f);
    EXPECT_NEAR(scene->img_cooldown->fillAmount, 0.5f, 0.05f);
    // Together with the first half second this makes 1.1 seconds, just past the end of the
    // one-second cooldown.
    StepSeconds(0.6f);
    EXPECT_FALSE(Shown(scene->rct_cooldown.Get()));
}

// The scores sit on both sides of the steps: 0 and 1 part the first two comments, 19 and 20 the
// next, 59 and 60 the last. A negative score falls below every threshold and still gets the lowest
// comment, not an empty one.
TEST(GameSceneComments, TheCommentIsTheLastThresholdAtMostTheScore) {
    const std::pair<int, std::string> cases[] = {{-5, "MAYBE NEXT TIME!"}, {0, "MAYBE NEXT TIME!"}, {1, "OKAY!"},
                                                 {19, "OKAY!"}, {20, "GOOD JOB!"}, {59, "FABULOUS!"},
                                                 {60, "AMAZING!"}, {500, "AMAZING!"}};
    for (const auto& [score, comment] : cases) EXPECT_EQ(GameScene::CommentForScore(score), comment) << score;
}

}  // namespace
}  // namespace game::test

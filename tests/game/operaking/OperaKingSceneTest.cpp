// The arena scene as a player meets it, over the real screens and managers: its result popups pay
// the round's coins once however the player taps, and a dash held through a pause or a lost window
// focus is let go of.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/data/ItemManager.h"
#include "game/data/UserData.h"
#include "game/operaking/OperaKingEnemyController.h"
#include "game/operaking/OperaKingGameManager.h"
#include "game/operaking/OperaKingGameScene.h"
#include "game/operaking/OperaKingPlayerController.h"
#include "game/ui/AudioManager.h"
#include "game/ui/PopupManager.h"
#include "tests/game/ui/ScreensFixture.h"

namespace game::test {
namespace {

// From the menu into the arena, the round started with its start button and the chasers held
// still, so only what the test does ends it.
class OperaKingSceneTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        ColdStartToMenu();
        EnterArena();
    }
    void EnterArena() {
        eng::SceneManager::LoadScene("OperaKingGameScene");
        ASSERT_TRUE(StepUntilScene("OperaKingGameScene"));
        Step(5);
        manager = OperaKingGameManager::Instance();
        ASSERT_NE(manager, nullptr);
        Tap("btnStart");
        ASSERT_TRUE(manager->IsRunning());
        manager->enemy->Stop();
        manager->dog->Stop();
    }

    [[nodiscard]] static int Coins() { return UserData::Instance()->itemManager->Item(ItemID::Coin); }
    [[nodiscard]] OperaKingPlayerController& Player() const { return *manager->player; }
    [[nodiscard]] static PopupID ResultOf(bool win) { return win ? PopupID::PopupOperaKingWin : PopupID::PopupOperaKingLose; }
    // Ends the round and steps until its result popup has started to show.
    void EndUntilResult(bool win) {
        manager->EndGame(win);
        PopupManager* popups = PopupManager::Instance();
        for (int i = 0; i < 1200 && !popups->IsPopupActive(ResultOf(win)); ++i) Step();
        ASSERT_TRUE(popups->IsPopupActive(ResultOf(win)));
    }
    // The centre of the move button, where a finger holds it.
    [[nodiscard]] glm::vec2 MoveButtonCentre() {
        eng::GameObject* go = Find("btnMove");
        const auto* rect = go ? go->GetComponent<eng::RectTransform>() : nullptr;
        const auto* canvas = go ? go->GetComponentInParent<eng::Canvas>() : nullptr;
        if (!rect || !canvas) return {};
        const auto corners = rect->GetCanvasCorners();
        return (corners[0] + corners[2]) * 0.5f * canvas->scaleFactor();
    }
    static void LoseFocus() {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        eng::Input::HandleSdlEvent(e);
    }

    OperaKingGameManager* manager = nullptr;
};

TEST_F(OperaKingSceneTest, EachResultPaysTheRoundsCoinsOnceHoweverItIsTapped) {
    struct Case {
        bool win;
        bool tapWhileOpening;  // the two taps land during the opening animation, else after it
    };
    for (const Case c : {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
        SCOPED_TRACE(testing::Message() << (c.win ? "won" : "lost") << (c.tapWhileOpening ? ", tapped opening" : ", tapped shown"));
        if (SceneNow() != "OperaKingGameScene") EnterArena();
        if (HasFatalFailure()) return;
        Step(60);  // a second of the round: a share of the reward is earned
        const int before = Coins();
        EndUntilResult(c.win);
        if (HasFatalFailure()) return;
        const int score = manager->CurrentCoins();
        ASSERT_GT(score, 0);
        Step();
        EXPECT_EQ(Coins(), before + score) << "paid as it shows, before any tap";
        if (!c.tapWhileOpening) Step(60);
        Tap("btnContinue");
        Tap("btnContinue");
        ASSERT_TRUE(StepUntilScene("GameScene")) << "the result goes on to the next level";
        Step(60);
        EXPECT_EQ(Coins(), before + score);
    }
}

// The round was started at once, well before the 8 s opening tune would hand over to the main one.
TEST_F(OperaKingSceneTest, EachThirdOfTheRoundHasItsTuneAndQuickerChasers) {
    struct Stage {
        float at;  // seconds into the round
        const char* music;
        float speed;
    };
    float now = 0.f;
    for (const Stage s : {Stage{0.5f, "OperaKingStage1", 1.f}, Stage{6.95f, "OperaKingStage1", 1.f}, Stage{7.5f, "OperaKingStage2", 1.25f},
                          Stage{9.f, "OperaKingStage2", 1.25f}, Stage{14.5f, "OperaKingStage3", 1.5f}}) {
        SCOPED_TRACE(s.at);
        StepSeconds(s.at - now);
        now = s.at;
        EXPECT_EQ(AudioManager::Instance()->currentMusic, s.music);
        EXPECT_EQ(manager->enemy->gameSpeed, s.speed);
        EXPECT_EQ(manager->dog->gameSpeed, s.speed);
        EXPECT_EQ(Player().gameSpeed, s.speed);
    }
}

TEST_F(OperaKingSceneTest, APauseOrALostFocusDuringADashLeavesNoMoveHeld) {
    enum class Hold { Finger, Space, PadA };
    struct Case {
        Hold hold;
        bool focusLost;  // else the application is paused
    };
    const auto press = [this](Hold hold, bool down) {
        switch (hold) {
            case Hold::Finger: eng::Input::SimulateMouseButton(0, down, MoveButtonCentre()); break;
            case Hold::Space: eng::Input::SimulateKey(eng::KeyCode::Space, down); break;
            case Hold::PadA: eng::Input::SimulatePadButton(0, eng::Input::PadButton::A, down); break;
        }
    };
    eng::Input::SimulatePadConnected(0, true);
    for (const Case c : {Case{Hold::Finger, true}, Case{Hold::Space, true}, Case{Hold::PadA, true},
                         Case{Hold::Finger, false}}) {
        SCOPED_TRACE(testing::Message() << "hold " << static_cast<int>(c.hold) << (c.focusLost ? ", focus lost" : ", paused"));
        press(c.hold, true);
        Step(3);
        ASSERT_TRUE(Player().IsMoving()) << "the hold dashes";
        if (c.focusLost) {
            LoseFocus();
        } else {
            world().SendApplicationPause(true);
            world().SendApplicationPause(false);
        }
        Step(3);
        EXPECT_FALSE(Player().IsMoving()) << "nothing keeps the dash going";
        press(c.hold, false);
        Step(3);
        EXPECT_FALSE(Player().IsMoving());
        press(c.hold, true);
        Step(3);
        EXPECT_TRUE(Player().IsMoving()) << "a fresh hold dashes again";
        press(c.hold, false);
        Step(3);
        EXPECT_FALSE(Player().IsMoving());
    }
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

class OperaKingSettingsPauseTest : public OperaKingSceneTest {
protected:
    // The spin of the player, which turns every frame of a running round.
    [[nodiscard]] glm::quat Spin() const { return Player().transform().rotation(); }
    // Whether the round moved on over `frames` frames: its clock and the player's spin.
    [[nodiscard]] bool RoundMovesOver(int frames) {
        const float clock = eng::Time::time();
        const glm::quat spin = Spin();
        Step(frames);
        return eng::Time::time() > clock && Spin() != spin;
    }
};

TEST_F(OperaKingSettingsPauseTest, TheSettingsPopupHoldsTheRoundStillUntilItHasClosed) {
    enum class Closing { CloseButton, BackKey };
    for (const Closing closing : {Closing::CloseButton, Closing::BackKey}) {
        SCOPED_TRACE(closing == Closing::CloseButton ? "closed with its button" : "closed with the back key");
        ASSERT_TRUE(RoundMovesOver(5)) << "the round runs before the popup";
        eng::Input::SimulateKey(eng::KeyCode::Space, true);
        Step(2);
        ASSERT_TRUE(Player().IsMoving());
        Tap("btnSetting");
        EXPECT_TRUE(OperaKingGameScene::Instance()->IsPaused());
        EXPECT_FALSE(Player().IsMoving()) << "the dash is let go of at the tap";
        EXPECT_FALSE(RoundMovesOver(90)) << "a second and a half with the popup open changes nothing";
        ASSERT_TRUE(PopupManager::Instance()->IsPopupActive(PopupID::PopupSettingInGame));
        EXPECT_FALSE(Player().IsMoving()) << "Space still held does not dash behind the popup";
        eng::Input::SimulateKey(eng::KeyCode::Space, false);
        if (closing == Closing::CloseButton) Tap("btnClose");
        else PressBack();
        for (int i = 0; i < 600 && PopupManager::Instance()->IsPopupActive(PopupID::PopupSettingInGame); ++i) Step();
        Step(2);
        EXPECT_FALSE(OperaKingGameScene::Instance()->IsPaused());
        EXPECT_TRUE(RoundMovesOver(5)) << "the round goes on once the popup has closed";
        EXPECT_TRUE(manager->IsRunning());
    }
}

TEST_F(OperaKingSettingsPauseTest, QuittingFromTheSettingsTakesARunningClockToTheMenu) {
    Tap("btnSetting");
    ASSERT_EQ(eng::Time::timeScale(), 0.f);
    eng::SceneManager::LoadScene("MenuScene");
    ASSERT_TRUE(StepUntilScene("MenuScene"));
    Step(2);
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
}

}  // namespace
}  // namespace game::test

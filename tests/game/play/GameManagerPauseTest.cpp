/*
 * Checks how GameManager pauses, resumes and ends a play, and how it works with popups, analytics,
 * input and the HUD. Play time is clock time between the start and game over, less the finished
 * pauses, so tests set eng::Clock before the calls that read it. Pausing also drives the global
 * time scale, which has to be put back between table rows. Events such as a caught player or a
 * closed popup reach the manager through static events, and the tests start the manager before
 * they invoke one.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/data/UserData.h"
#include "game/play/GameEventsSystem.h"
#include "game/play/GameState.h"
#include "game/player/PlayerInput.h"
#include "game/services/FirebaseManager.h"
#include "game/ui/AudioManager.h"
#include "game/ui/PopupManager.h"
#include "game/ui/UI_EnemyState.h"
#include "tests/game/play/GameManagerFixture.h"

using State = game::GameManager::GameState;
using std::chrono::seconds;

namespace {

class RecordingPopup : public game::Popup {
public:
    void OnShowDone() override { ++showDone; }
    int showDone = 0;
};

class RecordingAnalytics : public game::FirebaseManager {
public:
    void PlayerPickFirstTool(int level, double t) override { calls.push_back({"pick", level, t}); }
    void PlayerSetFirstTrap(int level, double t) override { calls.push_back({"trap", level, t}); }
    struct Call {
        std::string name;
        int level;
        double seconds;
    };
    std::vector<Call> calls;
};

class RecordingEnemyState : public game::UI_EnemyState {
public:
    void Init() override { ++inits; }
    int inits = 0;
};

class RecordingInput : public game::PlayerInput {
public:
    // Calls the base as well, so that Player() still returns the player handed over.
    void SetupPlayer(game::PlayerController* p) override {
        PlayerInput::SetupPlayer(p);
        ++setups;
    }
    int setups = 0;
};

class RecordingAudio : public game::AudioManager {
public:
    // The base is not called, so nothing is played and the name alone is kept.
    float PlayMusic(const std::string& name) override {
        played.push_back(name);
        return 1.f;
    }
    std::vector<std::string> played;
};

}  // namespace

class GameManagerPauseTest : public GameManagerFixture {};

TEST_F(GameManagerPauseTest, PlayTimeLeavesOutThePausesAsATable) {
    enum class Op { Pause, Unpause, SetPlaying, Over };
    struct Action {
        // Offset from the start of the case, not from the previous action.
        int atSecond;
        Op op;
    };
    struct Case {
        const char* name;
        std::vector<Action> actions;
        int endSecond;  // game over here unless a step did it
        double playTime;
    };
    // Only closed pauses are subtracted. Two pauses of 10 and 5 seconds turn 100 into 85. Setting
    // Playing at 25 does not close the pause opened at 10; the unpause at 30 does, so 20 seconds
    // go and 80 remain. A repeated pause at 20 leaves the start at 10, and 30 seconds are
    // subtracted.
    const std::vector<Case> cases = {
        {"a 30 s pause in a 100 s play", {{10, Op::Pause}, {40, Op::Unpause}}, 100, 70.0},
        {"two pauses", {{10, Op::Pause}, {20, Op::Unpause}, {50, Op::Pause}, {55, Op::Unpause}}, 100, 85.0},
        {"a popup that sets playing itself is closed by the unpause",
         {{10, Op::Pause}, {25, Op::SetPlaying}, {30, Op::Unpause}}, 100, 80.0},
        {"a pause still open is left out", {{50, Op::Pause}}, 100, 100.0},
        {"an unpause after game over is never paired", {{10, Op::Pause}, {20, Op::Unpause}, {100, Op::Over},
                                                        {110, Op::Pause}, {120, Op::Unpause}}, 100, 90.0},
        {"a second pause request does not restart the pause",
         {{10, Op::Pause}, {20, Op::Pause}, {40, Op::Unpause}}, 100, 70.0},
    };
    SetupLevel();
    for (const Case& c : cases) {
        // Read before the new manager starts. The expected values can be exact because a frame
        // step does not move this clock.
        const auto start = eng::Clock::Now();
        // Each row gets a new manager, since the pause times and the end time are kept on the
        // manager.
        auto& manager = world().CreateGameObject("manager").AddComponent<game::GameManager>();
        Step(1, kFrame);
        manager.OnSkipAnim();
        bool over = false;
        for (const auto& s : c.actions) {
            // The clock moves first, because the operation below works with the current moment.
            eng::Clock::Set(start + seconds(s.atSecond));
            switch (s.op) {
                case Op::Pause: manager.PauseGame(); break;
                case Op::Unpause: manager.UnpauseGame(); break;
                case Op::SetPlaying: manager.SetState(State::Playing); break;
                case Op::Over: manager.GameOver(true); over = true; break;
            }
        }
        if (!over) {
            eng::Clock::Set(start + seconds(c.endSecond));
            manager.GameOver(true);
        }
        // In the row with an Over action the clock already stands at 120, yet play time is 90, as
        // it runs to the end time recorded at 100 and the pause begun at 110 is not paired.
        EXPECT_DOUBLE_EQ(manager.GetPlayTime(), c.playTime) << c.name;
        eng::Destroy(manager.gameObject());
        // Undoes a scale left at zero by a row that ends in a pause. The step after it lets the
        // destroy finish before the next manager appears.
        eng::Time::SetTimeScale(1.f);
        Step(1, kFrame);
    }
}

TEST_F(GameManagerPauseTest, PlayTimeTillNowCountsUpToNow) {
    const auto start = eng::Clock::Now();
    StartPlaying();
    eng::Clock::Set(start + seconds(20));
    gm->PauseGame();
    eng::Clock::Set(start + seconds(50));
    EXPECT_DOUBLE_EQ(gm->GetPlayTimeTillNow(), 50.0);  // the open pause is not subtracted yet
    gm->UnpauseGame();
    // The pause from 20 to 50 is closed now, so 60 seconds less 30 leaves 30.
    eng::Clock::Set(start + seconds(60));
    EXPECT_DOUBLE_EQ(gm->GetPlayTimeTillNow(), 30.0);
}

TEST_F(GameManagerPauseTest, PauseAndUnpauseMoveTheTimeScaleAndTheState) {
    StartPlaying();
    // Unpausing restores this field and not the scale in force before the pause, so a value other
    // than 1 tells the two apart.
    gm->cacheTimeScale = 2.f;
    gm->PauseGame();
    EXPECT_EQ(gm->state(), State::Paused);
    EXPECT_EQ(eng::Time::timeScale(), 0.f);
    gm->UnpauseGame();
    EXPECT_EQ(gm->state(), State::Playing);
    EXPECT_EQ(eng::Time::timeScale(), 2.f);

    gm->GameOver(false);
    // Zero here makes the later return to 2 the work of UnpauseGame alone.
    eng::Time::SetTimeScale(0.f);
    gm->PauseGame();  // ignored once over
    EXPECT_EQ(gm->state(), State::Over);
    // The one entry is from the pause earlier in the test; the ignored request adds none.
    EXPECT_EQ(gm->startPauseTime.size(), 1u);
    gm->UnpauseGame();  // still restores the time scale
    EXPECT_EQ(eng::Time::timeScale(), 2.f);
    EXPECT_EQ(gm->state(), State::Over);
}

TEST_F(GameManagerPauseTest, TheFirstPopupShownPausesAndTheLastClosedResumes) {
    auto& popups = world().CreateGameObject("popups").AddComponent<game::PopupManager>();
    auto& first = world().CreateGameObject("first popup").AddComponent<RecordingPopup>();
    auto& second = world().CreateGameObject("second popup").AddComponent<RecordingPopup>();
    // The manager goes by how many listed popups are active, so the second starts hidden and the
    // first is alone when its event arrives.
    second.gameObject().SetActive(false);
    popups.popups = {eng::Ref<game::Popup>(first), eng::Ref<game::Popup>(second)};
    StartPlaying();

    game::PopupManager::OnShowDone.Invoke(game::PopupID::PopupSettingInGame, &first);
    EXPECT_EQ(gm->state(), State::Paused);
    EXPECT_EQ(first.showDone, 1);

    second.gameObject().SetActive(true);
    game::PopupManager::OnShowDone.Invoke(game::PopupID::PopupMessage, &second);
    EXPECT_EQ(second.showDone, 0);  // two popups open: nothing happens
    EXPECT_EQ(gm->startPauseTime.size(), 1u);

    second.gameObject().SetActive(false);
    game::PopupManager::OnCloseDoneEvent.Invoke(game::PopupID::PopupMessage);
    EXPECT_EQ(gm->state(), State::Paused);  // one is still open
    // Hidden before the event is raised, since the handler looks at which popups are still active;
    // with none left it resumes.
    first.gameObject().SetActive(false);
    game::PopupManager::OnCloseDoneEvent.Invoke(game::PopupID::PopupSettingInGame);
    EXPECT_EQ(gm->state(), State::Playing);
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
}

TEST_F(GameManagerPauseTest, CaughtThenBeatenLosesTheLevel) {
    StartPlaying();
    std::vector<bool> results;
    game::GameEventsSystem::OnGameOver.AddListener(std::function<void(bool)>([&results](bool win) { results.push_back(win); }));
    // Being caught marks the game as ending but leaves the state alone; the loss is declared when
    // the beaten event arrives.
    game::GameEventsSystem::OnPlayerHasBeenCaught.Invoke(enemy, player);
    EXPECT_TRUE(gm->IsGameEnd);
    EXPECT_EQ(gm->state(), State::Playing);
    game::GameEventsSystem::OnPlayerBeaten.Invoke();
    EXPECT_EQ(gm->state(), State::Over);
    EXPECT_EQ(results, (std::vector<bool>{false}));
    // The result is logged at Error level, so this entry is expected and does not signal a
    // failure.
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "win = False"));
}

TEST_F(GameManagerPauseTest, TheFirstToolAndTheFirstTrapAreReportedOnce) {
    auto& analytics = world().CreateGameObject("analytics").AddComponent<RecordingAnalytics>();
    eng::GameObject& data = world().CreateGameObject("user data");
    auto& levels = data.AddComponent<game::LevelDataManager>();
    levels.SetPlayingLevel(4);
    // The level number in the reports comes from here, which is why 4 is expected below.
    data.AddComponent<game::UserData>().levelDataManager = eng::Ref<game::LevelDataManager>(levels);
    const auto start = eng::Clock::Now();
    StartPlaying();

    eng::Clock::Set(start + seconds(12));
    // Each pick raises the counter, but the report goes out on the first one alone, stamped 12
    // seconds into the play.
    for (int i = 0; i < 3; ++i) game::GameEventsSystem::OnPlayerPickToolSuccess.Invoke(nullptr);
    eng::Clock::Set(start + seconds(30));
    for (int i = 0; i < 2; ++i) game::GameEventsSystem::OnPlayerUseToolSuccess.Invoke(targets[0].Get());

    EXPECT_EQ(gm->toolPickedCount, 3);
    EXPECT_EQ(gm->trapSetupCount, 2);
    // Five events give two reports; asserted so that the indexing below stays within bounds.
    ASSERT_EQ(analytics.calls.size(), 2u);
    EXPECT_EQ(analytics.calls[0].name, "pick");
    EXPECT_EQ(analytics.calls[0].level, 4);
    EXPECT_DOUBLE_EQ(analytics.calls[0].seconds, 12.0);
    EXPECT_EQ(analytics.calls[1].name, "trap");
    EXPECT_DOUBLE_EQ(analytics.calls[1].seconds, 30.0);
}

TEST_F(GameManagerPauseTest, SetupHandsThePlayerToTheInputAndPreparesTheHud) {
    auto& hud = world().CreateGameObject("hud").AddComponent<RecordingEnemyState>();
    auto& input = world().CreateGameObject("input").AddComponent<RecordingInput>();
    auto& pet = world().CreateGameObject("pet").AddComponent<RecordingPet>();
    gm->pInput = eng::Ref<game::PlayerInput>(input);
    // Stands for a flag left from an earlier play, which Setup must clear.
    gm->IsGameEnd = true;
    // No frame is stepped, so everything checked below happens inside Setup. The HUD was not
    // passed in; the manager reaches it on its own.
    gm->Setup(targets, enemy, player, nullptr, &pet, {});
    EXPECT_EQ(hud.inits, 1);
    EXPECT_EQ(input.setups, 1);
    EXPECT_EQ(input.Player(), player);
    EXPECT_EQ(pet.inits, 1);
    EXPECT_FALSE(gm->IsGameEnd);
}

TEST_F(GameManagerPauseTest, ADestroyedManagerHearsNothingMore) {
    StartPlaying();
    eng::Destroy(gm->gameObject());
    Step(1, kFrame);
    // The manager removes these four subscriptions itself when it is destroyed, so the counts
    // reach zero although the test destroys no hub.
    EXPECT_EQ(game::GameEventsSystem::OnPlayerBeaten.ListenerCount(), 0);
    EXPECT_EQ(game::GameEventsSystem::OnPlayerHasBeenCaught.ListenerCount(), 0);
    EXPECT_EQ(game::PopupManager::OnShowDone.ListenerCount(), 0);
    EXPECT_EQ(game::PopupManager::OnCloseDoneEvent.ListenerCount(), 0);
    // The listeners it leaves to the hub are skipped, not called on a dead object.
    game::GameEventsSystem::OnSkipAnim.Invoke();
    game::GameEventsSystem::OnPlayerPickToolSuccess.Invoke(nullptr);
    EXPECT_FALSE(game::GameManager::HasInstance());
}

TEST_F(GameManagerPauseTest, AStageOfTheSecondModePlaysItsMusic) {
    game::GameState stage;
    stage.music = "GameMain";
    EXPECT_NO_THROW(stage.Play());  // no audio manager: nothing happens
    // The stage looks for the audio manager at each Play, so one created after the first call is
    // used by the second.
    auto& audio = world().CreateGameObject("audio").AddComponent<RecordingAudio>();
    stage.Play();
    EXPECT_EQ(audio.played, (std::vector<std::string>{"GameMain"}));
}

/*
 * Plays traps through their states on the level fixture and checks what play can see of them: the
 * state, the enemy's animator, the waiting marker, the inventory, the events and the log. A trap
 * is brought to the state under test either by the calls play makes (Setup, the trigger volume,
 * the enemy's routines) or directly with SetState, which needs no frames to pass. Listeners sit on
 * static events of GameEventsSystem while the values they fill are locals of a test, so a listener
 * must not be called after its locals are gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/data/GameAssetsManager.h"
#include "game/level/PrankObjective.h"
#include "game/play/GameEventsSystem.h"
#include "game/services/FirebaseManager.h"
#include "tests/game/level/LevelFixture.h"

namespace {

using game::PrankObjective;
using S = game::PrankObjectiveState;

// Stands in for the analytics service and keeps what it is told. The two vectors grow together, so
// the same index in both belongs to one call.
class RecordingAnalytics : public game::FirebaseManager {
public:
    void TriggerTrap(int, std::string_view item, double seconds) override {
        // The item arrives as a view, so its text is copied to be readable after the call has
        // returned.
        traps.push_back(std::string(item));
        times.push_back(seconds);
    }
    std::vector<std::string> traps;
    std::vector<double> times;
};

class PrankObjectiveTest : public LevelFixture {
protected:
    // Lets the player's set-up run to its end: the glued chair's set-up clip is the catalogue's.
    void FinishSetup() { Step(240, 1.f / 60.f); }
    // Gives an empty string when there is no enemy animator, so a comparison with a state name
    // fails cleanly instead of reading through null.
    [[nodiscard]] std::string AnimState(const PrankObjective& p) const {
        return p.animEnemy ? p.animEnemy->GetCurrentAnimatorStateInfo(0).name : "";
    }
};

// The road of one trap through play, each step with the state it leaves, the animator state that
// shows it, and whether the waiting marker is out.
TEST_F(PrankObjectiveTest, OneTrapFromLevelStartToSpentFollowsTheTable) {
    auto& analytics = world().CreateGameObject("Analytics").AddComponent<RecordingAnalytics>();
    PrankObjective& chair = Target("GheTua");
    game::PlayerController& player = Player();
    inventory->Put(game::ItemID::KeoDinh, 1);
    std::vector<game::PrankObjective*> raisedSuccess;
    game::GameEventsSystem::OnPlayerUseToolSuccess.AddListener([&](game::PrankObjective* o) { raisedSuccess.push_back(o); });

    // Rows run in order on the same chair: each act starts from the state the row before it left,
    // so rows can be neither shuffled nor dropped alone.
    struct StepRow {
        const char* what;
        std::function<void()> act;
        S state;
        bool markerOut;
    };
    const std::vector<StepRow> road = {
        {"level reset", [&] { chair.Reset(); }, S::None, false},
        {"level uses it", [&] { chair.Setup(); }, S::Wait, true},
        {"player walks in with the glue", [&] { player.OnTriggerEnter(*chair.triggerCollider); Step(); }, S::Setup, true},
        {"set-up time runs out", [&] { FinishSetup(); }, S::Ready, false},
        {"enemy springs it", [&] { eng::StartRoutine(chair, chair.PlayEnemyTriggerAnim({})); }, S::DinhTrap, false},
        {"his trigger task ends", [&] { chair.SetState(S::None); }, S::None, false},
    };
    for (const StepRow& row : road) {
        SCOPED_TRACE(row.what);
        row.act();
        EXPECT_EQ(chair.State(), row.state);
        // The animator state must bear the enumerator's own name, so renaming one without the
        // other fails here.
        EXPECT_EQ(AnimState(chair), std::string(game::EnumUtil::Name(row.state)));
        const eng::GameObject* marker = chair.HighLight();
        // A marker that was never spawned and one that is switched off both count as not out.
        EXPECT_EQ(marker && marker->activeInHierarchy(), row.markerOut);
    }
    // The log names the instance, with its clone suffix, while analytics below receives the plain
    // target name.
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "GheTua(Clone) is Ready"));
    // Stops the test on a wrong count, because element 0 is read next.
    ASSERT_EQ(raisedSuccess.size(), 1u);
    EXPECT_EQ(raisedSuccess[0], &chair);
    ASSERT_EQ(analytics.traps, std::vector<std::string>{"GheTua"});
    // No frame is stepped after the enemy springs the trap, so the clock still reads the moment of
    // the report and the difference is the time the trap stood ready.
    EXPECT_NEAR(analytics.times[0], eng::Time::time() - chair.TimeReady(), 1e-3);
}

// What each state refuses: nothing happens and nothing is logged.
TEST_F(PrankObjectiveTest, EachStateRefusesWhatPlayDoesNotAllow) {
    // The road is the list of states forced on the trap before the player enters, and after is the
    // state it must still have at the end.
    struct Row {
        const char* what;
        std::vector<S> road;
        S after;
    };
    const std::vector<Row> rows = {
        {"a ready trap entered by the player again", {S::Wait, S::Setup, S::Ready}, S::Ready},
        {"a spent trap cannot be set again", {S::Wait, S::Ready, S::DinhTrap, S::None}, S::None},
        {"a trap being set is not set twice", {S::Wait, S::Setup}, S::Setup},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        PrankObjective& chair = Target("GheTua", {0.f, 0.f, 3.f});
        game::PlayerController& player = Player();
        inventory->Put(game::ItemID::KeoDinh, 1);
        for (S s : row.road) chair.SetState(s);
        // Earlier rows may have logged warnings, so only the difference from this count matters.
        const int logged = log.Count(eng::LogLevel::Warning);
        int entered = 0;
        // The listener holds a reference to this row's counter. It is removed at the end of the
        // row, or the next row would call it with a dead reference.
        game::GameEventsSystem::OnPlayerEnterUseTool.AddListener(
            [&](game::PrankObjective*, const std::vector<game::ToolInfo>&, bool) { ++entered; });
        player.OnTriggerEnter(*chair.triggerCollider);
        // Runs for more frames than FinishSetup does, so a set-up begun by mistake has time to
        // show in the state or the inventory.
        Step(300);
        EXPECT_EQ(chair.State(), row.after);
        EXPECT_EQ(entered, 0);
        EXPECT_EQ(inventory->Count(game::ItemID::KeoDinh), 1) << "tools must stay when nothing was set";
        EXPECT_EQ(log.Count(eng::LogLevel::Warning), logged);
        game::GameEventsSystem::OnPlayerEnterUseTool.RemoveAllListeners();
    }
}

TEST_F(PrankObjectiveTest, TheEnemyUsingAnObjectLeavesItsSpringableStateAloneAndTheSightPassSkipsNonReadyTraps) {
    PrankObjective& chair = Target("GheTua");
    chair.SetState(S::Wait);
    chair.SetState(S::Setup);
    // No step follows, so the change to Use has to happen in the part of the routine that runs as
    // it is started.
    eng::StartRoutine(chair, chair.PlayEnemyUseAnim({}));
    EXPECT_EQ(chair.State(), S::Use);
    EXPECT_FALSE(chair.IsReady()) << "a trap in set-up or in use is never sprung";
}

TEST_F(PrankObjectiveTest, MarkersFollowTheKindOfTrap) {
    const game::GameAssetsManager* assets = game::GameAssetsManager::Instance();
    ASSERT_NE(assets, nullptr);
    struct Row {
        const char* target;
        const eng::GameObject* marker;
    };
    for (const Row& row : {Row{"GheTua", assets->highLightPrankObjective.Get()}, Row{"Hoa_Video", assets->highLightVideo.Get()}}) {
        SCOPED_TRACE(row.target);
        PrankObjective& p = Target(row.target);
        p.Setup();
        p.Setup();
        ASSERT_NE(p.HighLight(), nullptr);
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the marker's name begins with the prefab's name and allows any suffix.
        EXPECT_EQ(p.HighLight()->name().rfind(row.marker->name(), 0), 0u) << p.HighLight()->name();
        int markers = 0;
        // Each comparison adds 0 or 1, which counts the children that share the marker's name.
        for (const eng::Transform* child : p.transform().Children()) markers += child->gameObject().name() == p.HighLight()->name();
        EXPECT_EQ(markers, 1) << "waiting twice spawns one marker";
    }
    PrankObjective& bare = Target("GheTua");
    // Without a transform to hang the marker on, Setup must go through and spawn none.
    bare.highLightTf = {};
    bare.Setup();
    EXPECT_EQ(bare.HighLight(), nullptr);
}

TEST_F(PrankObjectiveTest, CaptureReturnsABusyObjectiveToNoneOnlyWhenItHasAnEnemyAnimator) {
    for (const bool withAnimator : {true, false}) {
        SCOPED_TRACE(withAnimator ? "with animEnemy" : "without animEnemy");
        PrankObjective& chair = Target("GheTua");
        if (!withAnimator) chair.animEnemy = {};
        chair.SetState(S::Wait);
        chair.SetState(S::Setup);
        // Both arguments are null, so the objective has to react to the event alone.
        game::GameEventsSystem::OnPlayerHasBeenCaught.Invoke(nullptr, nullptr);
        EXPECT_EQ(chair.State(), withAnimator ? S::None : S::Setup);
    }
}

TEST_F(PrankObjectiveTest, BadTargetsAreReportedByNameAndLeftOutOfPlay) {
    PrankObjective& wrongTool = Target("GheTua");
    // Switched off before it is copied, so the copy starts inactive too. That leaves room to
    // rename it before SetActive runs its creation, and the warning then carries the new name.
    wrongTool.gameObject().SetActive(false);
    wrongTool.toolsRequired = {game::ToolInfo(game::ItemID::BanAn, 1)};
    // Creation runs again on a fresh copy, which checks what it was authored with.
    eng::GameObject& copy = eng::Instantiate(wrongTool.gameObject());
    copy.SetName("GlueChairWithATableForTool");
    copy.SetActive(true);
    auto* bad = copy.GetComponent<PrankObjective>();
    bad->Setup();
    EXPECT_EQ(bad->State(), S::None);
    EXPECT_FALSE(bad->IsInPlay());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "Prank target 'GlueChairWithATableForTool' requires 2000, which is not a tool"));

    // An object with no collider at all: Setup has to leave it in None and name it in the log.
    eng::GameObject& noVolume = world().CreateGameObject("NoVolume");
    auto& lonely = noVolume.AddComponent<PrankObjective>();
    lonely.Setup();
    EXPECT_EQ(lonely.State(), S::None);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "Prank target 'NoVolume' has no trigger volume"));
}

}  // namespace

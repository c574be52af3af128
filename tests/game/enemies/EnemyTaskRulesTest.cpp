// The enemy's rules that span several tasks: an alarm's angry stay paying its anger however it
// ends, a use breaking the player's set-up, his visits to a sprung target pruned, and the level
// won on the last trap stopping him inside the trigger task.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/enemies/EnemyController.h"
#include "game/play/GameEventsSystem.h"
#include "game/ui/UI_TrapSetupProgressBar.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace {

using game::EnemyController;
using game::EnemyTaskType;
using game::ItemID;
using S = game::PrankObjectiveState;
using Hub = game::GameEventsSystem;

class EnemyTaskRulesTest : public EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        Hub::OnEnemyTaskChange.AddListener([this](game::EnemyTask* t) {
            trace.push_back(std::string("task ") + std::string(game::EnumUtil::Name(t->TaskType)) + " " +
                            std::to_string(static_cast<long long>(t->itemID)));
        });
        Hub::OnEnemyStartFix.AddListener([this](EnemyController*, game::Item*) { trace.push_back("fix"); });
        Hub::OnPlayerScore.AddListener([this](game::PrankObjective*) { trace.push_back("score"); });
        Hub::OnGameOver.AddListener([this](bool win) { trace.push_back(win ? "won" : "lost"); });
        Hub::OnPlayerHasBeenCaught.AddListener([this](EnemyController*, game::PlayerController*) { trace.push_back("caught"); });
    }
    [[nodiscard]] bool Has(const std::string& entry) const {
        return std::find(trace.begin(), trace.end(), entry) != trace.end();
    }
    [[nodiscard]] game::EnemyTask* Current(const EnemyController& enemy) const { return enemy.CurrentTask(); }
    // The go-to tasks to `id` still in his rotation (queued or running).
    [[nodiscard]] static int VisitsTo(const EnemyController& enemy, ItemID id) {
        const game::BaseStateMachine& m = *enemy.stateMachine;
        int n = 0;
        auto visits = [&](const game::BaseStateMachine::TaskPtr& t) {
            const auto* e = dynamic_cast<const game::EnemyTask*>(t.get());
            if (e && e->TaskType == EnemyTaskType::EnemyGoTo && e->itemID == id) ++n;
        };
        for (const auto& t : m.taskQueue) visits(t);
        visits(m.curTask);
        return n;
    }

    std::vector<std::string> trace;
};

// The stay after an alarm is worth 30 points once it ends, whether it runs out or the catch cuts it.
TEST_F(EnemyTaskRulesTest, TheAlarmStayAddsThirtyAngerPointsWhenItEndsHoweverItEnds) {
    for (const bool cutByCatch : {false, true}) {
        SCOPED_TRACE(cutByCatch ? "cut short by the catch" : "runs out");
        trace.clear();
        gm->SetAngryScore(0);
        EnemyController& enemy = Enemy({-4.f, 0.f, -4.f});
        game::Item& post = Spot("Post", {-4.f, 0.f, 4.f}, ItemID::Giuong);
        game::Item& spot = Spot("AlarmSpot", {3.f, 0.f, -4.f}, ItemID::None);
        // Beside the alarm spot, hidden until the stay is under way.
        game::PlayerController& player = SeenPlayer({4.5f, 0.f, -2.5f});
        player.IsHideInvis = true;
        Start(enemy, {GoTo(post)});
        Step(3, 0.02f);
        enemy.RunToPostion({eng::Ref<eng::Transform>(&spot.transform())}, 5.f);
        ASSERT_TRUE(StepUntil([&] { return Has("task EnemyStay 0"); }));
        EXPECT_EQ(gm->angryScore(), 0) << "nothing is paid before the stay ends";
        trace.clear();
        Step(25, 0.02f);
        EXPECT_EQ(gm->angryScore(), 0);
        if (cutByCatch) {
            player.IsHideInvis = false;
            ASSERT_TRUE(StepUntil([&] { return Has("caught"); }, 100));
            EXPECT_EQ(gm->angryScore(), EnemyController::kAlarmStayAnger) << "the pre-empted stay still pays";
        } else {
            ASSERT_TRUE(StepUntil([&] { return Has("task EnemyGoTo 2004"); }, 400));
            EXPECT_EQ(gm->angryScore(), EnemyController::kAlarmStayAnger);
        }
        world().Destroy(enemy.gameObject());
        world().Destroy(player.gameObject());
        world().Destroy(post.gameObject());
        world().Destroy(spot.gameObject());
        Step();
    }
}

// The enemy coming to use a target the player is setting up: the set-up is lost with its bar, and
// after the use the target waits for a new set-up.
TEST_F(EnemyTaskRulesTest, AUseOnATargetBeingSetUpLosesTheSetUpAndItsBar) {
    eng::GameObject& hud = world().CreateGameObject("UI_TrapSetupProgressBar");
    auto& bar = hud.AddComponent<game::UI_TrapSetupProgressBar>();
    eng::GameObject& barRoot = world().CreateGameObject("Progress", nullptr, &hud.transform());
    bar.objProgress = eng::Ref<eng::GameObject>(&barRoot);
    EnemyController& enemy = Enemy({-4.f, 0.f, -4.f});
    game::PrankObjective& fridge = Target("TuLanh", {3.f, 0.f, 3.f});
    fridge.Setup();
    fridge.SetState(S::Wait);
    fridge.SetState(S::Setup);
    gm->PrankObjects = {eng::Ref<game::PrankObjective>(&fridge)};
    game::Item& other = Spot("Other", {-3.f, 0.f, 3.f}, ItemID::Giuong);
    Step();
    bar.Setup(60.f);
    ASSERT_TRUE(barRoot.activeSelf());
    Start(enemy, {GoTo(fridge), GoTo(other)});
    ASSERT_TRUE(StepUntil([&] { return Has("task EnemyUsePrank " + std::to_string(static_cast<long long>(fridge.itemID))); }));
    EXPECT_FALSE(barRoot.activeSelf()) << "the bar stops when the use starts";
    ASSERT_TRUE(StepUntil([&] { return Has("task EnemyGoTo 2004"); }));
    EXPECT_EQ(fridge.State(), S::Wait) << "the interrupted set-up is lost";
    EXPECT_FALSE(Has("score"));
}

// Springing a trap on X drops his visits to X only while more visits remain than targets to do.
TEST_F(EnemyTaskRulesTest, VisitsToASprungTargetGoOnlyWhileEnoughOtherVisitsRemain) {
    const struct {
        int otherTargetsWaiting;
        int visitsLeft;
    } cases[] = {{1, 0}, {3, 2}};
    const char* names[] = {"CayThong", "Toillet", "GheSofa"};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.otherTargetsWaiting) + " other targets waiting");
        trace.clear();
        EnemyController& enemy = Enemy({-4.f, 0.f, -4.f});
        game::PrankObjective& chair = Target("GheTua", {3.f, 0.f, -3.f});
        chair.Setup();
        chair.SetState(S::Ready);
        gm->PrankObjects = {eng::Ref<game::PrankObjective>(&chair)};
        std::vector<eng::GameObject*> placed{&chair.gameObject(), &enemy.gameObject()};
        for (int i = 0; i < c.otherTargetsWaiting; ++i) {
            game::PrankObjective& t = Target(names[i], {-5.f + 1.5f * i, 0.f, 5.f});
            t.Setup();
            t.SetState(S::Wait);
            gm->PrankObjects.push_back(eng::Ref<game::PrankObjective>(&t));
            placed.push_back(&t.gameObject());
        }
        game::Item& a = Spot("A", {3.f, 0.f, 3.f}, ItemID::BanAn);
        game::Item& b = Spot("B", {-3.f, 0.f, 2.f}, ItemID::Giuong);
        placed.push_back(&a.gameObject());
        placed.push_back(&b.gameObject());
        Start(enemy, {GoTo(chair), GoTo(a), GoTo(chair), GoTo(b)});
        ASSERT_TRUE(StepUntil([&] { return Has("task EnemyGoTo 2000"); }));
        EXPECT_TRUE(Has("score"));
        EXPECT_EQ(VisitsTo(enemy, chair.itemID), c.visitsLeft);
        EXPECT_EQ(VisitsTo(enemy, ItemID::BanAn), 1);
        EXPECT_EQ(VisitsTo(enemy, ItemID::Giuong), 1);
        for (eng::GameObject* go : placed) world().Destroy(*go);
        Step();
    }
}

// The last trap sprung wins the level inside the trigger task: the enemy stops there, so nothing of
// the task runs on and its closing step (which would repair the target) never comes.
TEST_F(EnemyTaskRulesTest, TheLastTrapWinsAtOnceAndStopsTheEnemyInsideHisReaction) {
    EnemyController& enemy = Enemy({-4.f, 0.f, -4.f});
    game::PrankObjective& chair = Target("GheTua", {3.f, 0.f, 3.f});
    chair.Setup();
    chair.SetState(S::Ready);
    gm->PrankObjects = {eng::Ref<game::PrankObjective>(&chair)};
    gm->prankCount = gm->PrankObjects;
    game::Item& other = Spot("Other", {-3.f, 0.f, 3.f}, ItemID::Giuong);
    Start(enemy, {GoTo(chair), GoTo(other)});
    ASSERT_TRUE(StepUntil([&] { return Has("won"); }));
    const std::vector<std::string> expected{"task EnemyGoTo 2001", "task EnemyTriggerPrank 2001", "fix", "score",
                                            "won"};
    EXPECT_EQ(trace, expected);
    EXPECT_EQ(gm->state(), game::GameManager::GameState::Over);
    Step(300, 0.02f);
    EXPECT_EQ(trace, expected) << "no task starts after the win";
    EXPECT_NE(chair.State(), S::None) << "the closing step did not repair the target";
    EXPECT_EQ(Current(enemy), nullptr) << "the game-over stop dropped his task";
}

}  // namespace

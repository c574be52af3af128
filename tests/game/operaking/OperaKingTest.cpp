/*
 * Builds the arena in code and plays whole rounds in it with fixed frames, checking the player's
 * spin and dash, the chasers, how a round ends and what it pays. SetUp only creates the objects
 * and wires them together; a test may still change the manager before it calls Start, which sets
 * up the round and runs it. Chasers are stopped where they would disturb what is measured, or
 * moved onto the player to end the round. The autopilot tests at the end need no world, since they
 * pass plain positions to static functions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/characters/BaseStateMachine.h"
#include "game/operaking/OperaKingAutopilot.h"
#include "game/operaking/OperaKingEnemyController.h"
#include "game/operaking/OperaKingGameManager.h"
#include "game/operaking/OperaKingPlayerController.h"
#include "game/operaking/OperaKingPlayerMoveTask.h"
#include "game/operaking/OperaKingPlayerMoveTaskCoroutine.h"
#include "game/operaking/OperaKingRotateTask.h"
#include "game/operaking/OperaKingRotateTaskCoroutine.h"
#include "tests/support/TestWorld.h"

namespace {

using game::OperaKingEnemyController;
using game::OperaKingGameManager;
using game::OperaKingPlayerController;

// The arena built as the scene has it, without skins: a 9.2 m floor, the player in the middle
// facing +z, the enemy and the dog in the far corners. Frames are 1/32 s so game time adds up
// exactly.
class ArenaTest : public testing_support::TestWorld {
protected:
    // A power of two is exact in a float, so 32 frames add up to exactly one second. Frames of
    // 1/60 s would drift and could tip a coin count over a whole number.
    static constexpr float kFrame = 1.f / 32.f;

    void SetUp() override {
        TestWorld::SetUp();
        auto& floor = world().CreateGameObject("Floor");
        // Half of the 0.1 thickness below zero, which puts the top of the floor at y = 0 where the
        // characters stand.
        floor.transform().SetPosition({0.f, -0.05f, 0.f});
        floor.transform().SetLocalScale({9.2f, 0.1f, 9.2f});
        auto& box = floor.AddComponent<eng::BoxCollider>();
        manager = &world().CreateGameObject("GameManager").AddComponent<OperaKingGameManager>();
        manager->arenaFloor = eng::Ref<eng::BoxCollider>(&box);
        player = &Character<OperaKingPlayerController>("Player", {0.f, 0.f, 0.f}, false);
        enemy = &Character<OperaKingEnemyController>("Enemy", {-4.f, 0.f, 4.f}, true);
        dog = &Character<OperaKingEnemyController>("Dog", {4.f, 0.f, 4.f}, true);
        // The enemy and the dog are the same class; here the skin and the starting corner are what
        // set them apart.
        dog->skinID = game::ItemID::Skin_BullDog_0;
        manager->player = eng::Ref<OperaKingPlayerController>(player);
        manager->enemy = eng::Ref<OperaKingEnemyController>(enemy);
        manager->dog = eng::Ref<OperaKingEnemyController>(dog);
    }
    void TearDown() override {
        // The navigation data is reached through static calls and is not owned by the test's
        // world, so it has to be removed or it would still be there for the next test.
        eng::NavMesh::RemoveAllNavMeshData();
        TestWorld::TearDown();
    }

    // Makes a character with everything the controllers are wired to: agent, state machine and
    // collider. A chaser gets a trigger sphere on a kinematic body, so it touches without pushing,
    // and the player gets an upright capsule.
    template <typename T>
    T& Character(const std::string& name, const glm::vec3& at, bool chaser) {
        T& c = world().CreateGameObject(name).AddComponent<T>();
        c.transform().SetPosition(at);
        auto& agent = c.gameObject().template AddComponent<eng::NavMeshAgent>();
        agent.radius = 0.3f;
        agent.stoppingDistance = 0.3f;
        agent.acceleration = 16.f;
        agent.angularSpeed = 720.f;
        c.Agent = eng::Ref<eng::NavMeshAgent>(&agent);
        c.stateMachine = eng::Ref<game::BaseStateMachine>(&c.gameObject().template AddComponent<game::BaseStateMachine>());
        c.disableFootstep = true;
        c.runSpeed = 2.5f;
        if (chaser) {
            auto& body = c.gameObject().template AddComponent<eng::Rigidbody>();
            body.isKinematic = true;
            body.useGravity = false;
            auto& volume = c.gameObject().template AddComponent<eng::SphereCollider>();
            volume.isTrigger = true;
            volume.radius = 0.55f;
            c.col = eng::Ref<eng::Collider>(&volume);
        } else {
            auto& capsule = c.gameObject().template AddComponent<eng::CapsuleCollider>();
            capsule.radius = 0.3f;
            capsule.height = 1.8f;
            // Half the height of 1.8, so the capsule's foot rests on the floor.
            capsule.center = glm::vec3(0.f, 0.9f, 0.f);
            c.col = eng::Ref<eng::Collider>(&capsule);
        }
        return c;
    }

    // Lets one frame pass for the new objects before Init, and Run comes last because it starts
    // the round that Init prepares.
    void Start() {
        Frames(1);
        manager->Init();
        manager->Run();
    }
    void Frames(int n) { Step(n, kFrame); }
    // The player's heading about the vertical axis, in degrees.
    [[nodiscard]] float Heading() const {
        const glm::vec3 f = player->transform().forward();
        // The arguments are x and then z, so 0 is the +z direction and the angle grows towards +x:
        // a forward of (1, 0, 0) gives 90. The result jumps from 180 to -180 behind the player.
        return glm::degrees(std::atan2(f.x, f.z));
    }
    // How many log lines contain `text`.
    [[nodiscard]] int Lines(std::string_view text) const {
        // Counts entries, not occurrences: an entry that holds the text twice still adds one.
        int n = 0;
        for (const auto& e : log.Entries()) n += e.text.find(text) != std::string::npos;
        return n;
    }
    // The second test is needed because both tasks may be null, and two nulls would compare equal.
    [[nodiscard]] bool Dashing() const { return player->stateMachine->curTask == player->MoveTask() && player->MoveTask(); }

    OperaKingGameManager* manager = nullptr;
    OperaKingPlayerController* player = nullptr;
    OperaKingEnemyController* enemy = nullptr;
    OperaKingEnemyController* dog = nullptr;
};

// Keep the chasers away while the player's own moves are traced.
void Park(OperaKingEnemyController& c) { c.Stop(); }

TEST_F(ArenaTest, ThePlayerSpinsAndEachPressStartsOneDashAndReversesTheSpin) {
    Start();
    Park(*enemy);
    Park(*dog);
    Frames(8);
    // Both headings are read within the first half second, as a later pair could lie on either
    // side of the jump at 180 degrees and compare the wrong way.
    const float before = Heading();
    Frames(8);
    EXPECT_GT(Heading(), before) << "the spin starts turning one way (positive direction)";
    EXPECT_EQ(player->RotateTask()->direction, 1.f);

    manager->MovePlayer(true);
    Frames(4);
    ASSERT_TRUE(Dashing());
    EXPECT_EQ(player->RotateTask()->direction, -1.f);
    ASSERT_TRUE(player->MoveTask()->HasBody()) << "state " << static_cast<int>(player->stateMachine->curState());
    // Body returns the general coroutine type; the cast reaches the dash's own destination and
    // gives null if another routine is running.
    const auto* body = dynamic_cast<game::OperaKingPlayerMoveTaskCoroutine*>(&player->MoveTask()->Body());
    ASSERT_NE(body, nullptr);
    const glm::vec3 dest = body->Destination();
    // The floor reaches 4.6 m from the middle and the dash stops at 4, on whichever side it meets.
    // Exact comparison works because a clamped value is the limit itself.
    EXPECT_TRUE(std::abs(dest.x) == 4.f || std::abs(dest.z) == 4.f) << "the dash ends at the arena's clamped edge, not " << dest.x << "," << dest.z;
    EXPECT_EQ(dest.y, 0.f);

    // A second press during the dash adds no dash but still flips the spin.
    manager->MovePlayer(false);
    // No frame passes between release and press, so the flip has to happen in the call and not in
    // a later update.
    manager->MovePlayer(true);
    EXPECT_EQ(player->RotateTask()->direction, 1.f);
    Frames(1);
    EXPECT_TRUE(Dashing());

    // Releasing ends the dash on the next frame; the spin resumes the way the presses left it.
    manager->MovePlayer(false);
    Frames(2);
    EXPECT_FALSE(Dashing());
    // The direction checked earlier belongs to the task; this one belongs to the routine now
    // running, which shows that the resumed spin took the task's direction over.
    const auto* spin = dynamic_cast<game::OperaKingRotateTaskCoroutine*>(&player->RotateTask()->Body());
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->Dir(), 1.f);
}

TEST_F(ArenaTest, TheChasersTurnTheOtherWayAtEveryRestartOfTheirSpin) {
    // The player out of the chasers' way, so the round goes on while they roam.
    manager->player.Reset();
    player->transform().SetPosition({50.f, 0.f, 50.f});
    Start();
    const auto& record = enemy->RotateTask();
    std::vector<float> ways;
    (void)enemy->stateMachine->OnTaskStart.AddListener([&](const game::BaseStateMachine::TaskPtr& t) {
        // The event fires for every task the enemy starts, so other tasks are filtered out before
        // the cast to the spin's routine.
        if (t == record) ways.push_back(dynamic_cast<game::OperaKingRotateTaskCoroutine&>(record->Body()).Dir());
    });
    // Stops after three spins, or after 960 frames, which are 30 seconds of game time. Two spins
    // are enough for a comparison, so fewer than that is the failure.
    for (int i = 0; i < 32 * 30 && ways.size() < 3 && !manager->IsEnd(); ++i) Frames(1);
    ASSERT_GE(ways.size(), 2u);
    for (size_t i = 1; i < ways.size(); ++i) EXPECT_EQ(ways[i], -ways[i - 1]);
}

TEST_F(ArenaTest, WalkingIntoAChaserEndsTheRoundLostWithTheCoinsOfTheTimeSurvived) {
    Start();
    Park(*dog);
    enemy->Stop();
    // Exactly one second of a 20 second round, a share of 1/20: 500 * 0.05 gives 25 coins.
    Frames(32);
    const int coins = manager->CurrentCoins();
    EXPECT_EQ(coins, manager->CoinsFor(1.f / 20.f));
    enemy->transform().SetPosition(player->GetPos());
    // The enemy was placed by hand, so a few frames are left for the overlap to be noticed and the
    // round to end.
    Frames(3);
    ASSERT_TRUE(manager->IsEnd());
    EXPECT_EQ(Lines("++++++++++ isWin False"), 1);
    manager->EndGame(true);
    // The shorter text matches a win as well as a loss, so a second ending of either kind would
    // raise the count.
    EXPECT_EQ(Lines("++++++++++ isWin"), 1) << "the end acts once";
    manager->MovePlayer(true);
    EXPECT_FALSE(player->IsMoving());
}

TEST_F(ArenaTest, TheDogsTouchEndsTheRoundLikeTheEnemys) {
    Start();
    enemy->Stop();
    dog->Stop();
    dog->transform().SetPosition(player->GetPos());
    Frames(3);
    EXPECT_TRUE(manager->IsEnd());
    EXPECT_EQ(Lines("++++++++++ isWin False"), 1);
}

TEST_F(ArenaTest, CoinsGrowWithTheShareOfTimeSurvivedUpToTheReward) {
    struct Case {
        float share;
        int coins;
    };
    // Parts of a coin are dropped: 0.333 of 500 is 166.5 and pays 166. Shares below 0 or above 1
    // are held to the ends, 0 and 500.
    for (const Case c : {Case{0.f, 0}, Case{0.1f, 50}, Case{0.333f, 166}, Case{0.5f, 250}, Case{0.999f, 499},
                         Case{1.f, 500}, Case{1.2f, 500}, Case{-0.5f, 0}}) {
        SCOPED_TRACE(c.share);
        EXPECT_EQ(manager->CoinsFor(c.share), c.coins);
    }
}

TEST_F(ArenaTest, SurvivingThePlayTimeWinsWithTheFullRewardAndStagesChangeSpeeds) {
    // Each stage has its start in seconds, its speed and its music. The list is replaced before
    // Start, so the round runs on these stages from its first frame.
    manager->states = {{0, 1.f, "GameMain"}, {5, 1.5f, "GameMain"}};
    Start();
    Park(*enemy);
    Park(*dog);
    Frames(1);
    EXPECT_EQ(manager->StateIdx(), 0) << "a stage at time 0 takes effect on the first timer frame";
    EXPECT_EQ(player->gameSpeed, 1.f);
    // 193 frames since the start, just over 6 seconds, which is past the second stage's start at
    // 5.
    Frames(32 * 6);
    EXPECT_EQ(manager->StateIdx(), 1);
    EXPECT_EQ(enemy->gameSpeed, 1.5f);
    EXPECT_EQ(dog->gameSpeed, 1.5f);
    // 673 frames in all, about 21 seconds, so the 20 second round is over and not merely at its
    // edge.
    Frames(32 * 15);
    ASSERT_TRUE(manager->IsEnd());
    EXPECT_EQ(Lines("++++++++++ isWin True"), 1);
    EXPECT_EQ(manager->CurrentCoins(), 500);
}

TEST_F(ArenaTest, NoArenaFloorIsReportedAndTheRoundStillSetsUp) {
    // With no floor there is nothing to build navigation data from; the error must be logged once
    // and the round must not end because of it.
    manager->arenaFloor.Reset();
    Start();
    EXPECT_EQ(Lines("Navmesh Data Cannot Null!"), 1);
    EXPECT_FALSE(manager->IsEnd());
}

TEST(OperaKingAutopilot, ADashIsClearOnlyWhenItsPathKeepsAwayFromBothChasers) {
    const glm::vec3 at{0.f};
    const glm::vec3 north{0.f, 0.f, 1.f};
    EXPECT_TRUE(game::OperaKingAutopilot::DashIsClear(at, north, {-4.f, 0.f, -4.f}, {4.f, 0.f, -4.f}));
    // The first chaser stands 2 m ahead on the line of the dash itself, while the other is far
    // behind.
    EXPECT_FALSE(game::OperaKingAutopilot::DashIsClear(at, north, {0.f, 0.f, 2.f}, {4.f, 0.f, -4.f}));
    // Both chasers are far away here, but from 3.8 only 0.2 m is left before the edge at 4.
    EXPECT_FALSE(game::OperaKingAutopilot::DashIsClear({0.f, 0.f, 3.8f}, north, {-4.f, 0.f, -4.f}, {4.f, 0.f, -4.f}))
        << "a dash into the edge goes nowhere";
}

}  // namespace

namespace {

// From the middle with the chasers in the two north corners, a dash south ends with the most room;
// one north ends between them, and the best heading is never worse than any one heading.
TEST(OperaKingAutopilot, TheRoomAtADashsEndIsItsDistanceFromTheNearerChaser) {
    const glm::vec3 at{0.f};
    const glm::vec3 a{-4.f, 0.f, 4.f}, b{4.f, 0.f, 4.f};
    struct Case {
        glm::vec3 forward;
        float room;
    };
    // South ends at (0, 0, -4), which is 4 across and 8 along from either chaser: the root of 16 +
    // 64, about 8.94. East ends at (4, 0, 0), as far as that from one chaser but only 4 from the
    // other, and the nearer one counts.
    for (const Case c : {Case{{0.f, 0.f, -1.f}, std::sqrt(16.f + 64.f)}, Case{{0.f, 0.f, 1.f}, 4.f},
                         Case{{1.f, 0.f, 0.f}, 4.f}}) {
        SCOPED_TRACE(c.forward.z);
        EXPECT_NEAR(game::OperaKingAutopilot::DashEndRoom(at, c.forward, a, b), c.room, 1e-3f);
        // The small allowance covers rounding where the best heading is the very one being
        // compared.
        EXPECT_GE(game::OperaKingAutopilot::BestDashEndRoom(at, a, b) + 1e-3f, c.room);
    }
    EXPECT_NEAR(game::OperaKingAutopilot::BestDashEndRoom(at, a, b), std::sqrt(80.f), 1e-3f) << "straight south, away from both";
}

}  // namespace

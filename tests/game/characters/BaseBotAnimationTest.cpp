/*
 * Tests a bot's senses and movement through a stub watcher that records its sightings: sight of
 * characters and traps, view range and cone, footstep trail, speed, arrival and stopping. A test
 * builds the watcher, adds what Init must find, such as the cone or the navigation agent, and only
 * then calls Init. The sight tests need no Init and call the detection methods directly. Tests
 * that move on a mesh build the floor first, and teardown removes it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshBuildSource.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/characters/BaseBotAnimation.h"
#include "game/enemies/AIConeDetection.h"
#include "game/enemies/EnemyController.h"
#include "game/level/PrankObjective.h"
#include "game/play/GameManager.h"
#include "game/player/FootStepPathRenderer.h"
#include "tests/game/characters/CharacterFixture.h"

namespace {

using game::ItemID;

// A watcher that counts its sightings and can be told to refuse them.
class Watcher : public game::BaseBotAnimation {
public:
    // One switch answers both questions, so a test can refuse a target that is otherwise in full
    // view.
    bool CanDetectCharacter(game::BaseAnimation*) override { return allow; }
    bool CanDetectPrank() override { return allow; }
    void TriggerSeePrank(game::PrankObjective* prank) override { pranks.push_back(prank); }
    std::vector<game::PrankObjective*> pranks;
    void DoDetectedTarget(game::BaseAnimation* target) override {
        ++seen;
        last = target;
    }
    bool allow = true;
    int seen = 0;
    game::BaseAnimation* last = nullptr;
};

// The target and the wall sit on different layers so that a sight mask can hold one and leave out
// the other.
constexpr int kPlayerLayer = 8;
constexpr int kWallLayer = 9;

}  // namespace

class BaseBotAnimationTest : public CharacterFixture {
protected:
    // Navigation data is added through static calls, not to the world, so a floor left behind
    // could reach the test that needs none.
    void TearDown() override {
        eng::NavMesh::RemoveAllNavMeshData();
        CharacterFixture::TearDown();
    }

    // A watcher at the origin looking along +Z with its eye 1 m up.
    Watcher& MakeWatcher(ItemID skin = ItemID::None) {
        Watcher& w = Character<Watcher>(skin, "Watcher");
        auto& eye = world().CreateGameObject("Eye", nullptr, &w.transform());
        eye.transform().SetLocalPosition(glm::vec3(0.f, 1.f, 0.f));
        w.tr_Eye = eng::Ref<eng::Transform>(&eye.transform());
        return w;
    }
    // Must be called before Init, which is where the watcher links its cone. The cone starts
    // inactive, so a visible one can only come from a later call.
    eng::GameObject& ConeUnderEye(Watcher& w) {
        auto& cone = world().CreateGameObject("Cone", nullptr, w.tr_Eye.Get());
        cone.AddComponent<game::AIConeDetection>();
        cone.SetActive(false);
        return cone;
    }
    // The 0.3 m radius matters to the range cases, where the collider's near edge counts and not
    // its centre.
    game::BaseAnimation& Target(const glm::vec3& pos) {
        auto& t = Character(ItemID::None, "Player");
        t.gameObject().SetLayer(kPlayerLayer);
        t.transform().SetPosition(pos);
        auto& capsule = t.gameObject().AddComponent<eng::CapsuleCollider>();
        capsule.radius = 0.3f;
        capsule.height = 1.8f;
        t.col = eng::Ref<eng::Collider>(&capsule);
        return t;
    }
    // A slab of 10 by 10 m with its top at height 0: centre -0.05 plus half of 0.1. The agent
    // radius of 0.3 m keeps the walkable part back from the edges at 5 m.
    void Floor() {
        eng::NavMeshBuildSettings s;
        s.agentRadius = 0.3f;
        s.agentHeight = 1.8f;
        s.cellSize = 0.1f;
        const std::vector<eng::NavMeshBuildSource> sources{eng::NavMeshBuildSource::Box(
            glm::vec3(0.f, -0.05f, 0.f), glm::vec3(10.f, 0.1f, 10.f), eng::NavMesh::WalkableArea)};
        auto data = eng::NavMeshBuilder::Build(s, sources, "floor");
        ASSERT_TRUE(data);
        eng::NavMesh::AddNavMeshData(data);
    }
    // Turns from +Z towards +X, so small negative angles lie on the -X side, and stays level with
    // the eye at 1 m. 90 degrees and 4 m give (4, 1, 0).
    static glm::vec3 AtAngle(float degrees, float distance) {
        const float r = glm::radians(degrees);
        return {distance * std::sin(r), 1.f, distance * std::cos(r)};
    }
};

TEST_F(BaseBotAnimationTest, SightNeedsRangeAngleAndAClearLine) {
    const eng::LayerMask sightMask = eng::LayerMask::Of({kPlayerLayer, kWallLayer});
    struct Case {
        const char* name;
        glm::vec3 target;
        bool wall;
        eng::LayerMask mask;
        bool allow;
        bool seen;
    };
    // The angle limit lies between 59 and 61 degrees off the forward axis. Range is measured to
    // the collider: at 5.2 m its near edge is 5.2 - 0.3 = 4.9 m away and seen, at 5.4 m it is 5.1
    // m away and not. A wall off the mask does not stop the ray, so the target is seen through it.
    for (const Case& c : {
             Case{"59 degrees", AtAngle(59.f, 3.f), false, sightMask, true, true},
             Case{"61 degrees", AtAngle(61.f, 3.f), false, sightMask, true, false},
             Case{"collider edge within 5 m", AtAngle(0.f, 5.2f), false, sightMask, true, true},
             Case{"whole collider beyond 5 m", AtAngle(0.f, 5.4f), false, sightMask, true, false},
             Case{"wall on the sight mask", AtAngle(0.f, 3.f), true, sightMask, true, false},
             Case{"wall not on the sight mask", AtAngle(0.f, 3.f), true, eng::LayerMask::Of({kPlayerLayer}), true,
                  true},
             Case{"subclass refuses", AtAngle(0.f, 3.f), false, sightMask, false, false},
         }) {
        Watcher& w = MakeWatcher();
        w.allow = c.allow;
        game::BaseAnimation& target = Target(c.target);
        eng::GameObject* wall = nullptr;
        if (c.wall) {
            wall = &world().CreateGameObject("Wall");
            wall->SetLayer(kWallLayer);
            wall->transform().SetPosition(glm::vec3(0.f, 1.f, 1.5f));
            wall->AddComponent<eng::BoxCollider>().size = glm::vec3(4.f, 3.f, 0.2f);
        }
        Frames(1);
        w.DoUpdateCharacterDetection(&target, c.mask);
        EXPECT_EQ(w.seen, c.seen ? 1 : 0) << c.name;
        if (c.seen) {
            EXPECT_EQ(w.last, &target) << c.name;
        }
        // A target or wall left standing could get in the way of the next case, so each one clears
        // up and lets a frame pass.
        world().Destroy(w.gameObject());
        world().Destroy(target.gameObject());
        if (wall) world().Destroy(*wall);
        Frames(1);
    }
}

TEST_F(BaseBotAnimationTest, MissingTargetIsNoSighting) {
    Watcher& w = MakeWatcher();
    w.DoUpdateCharacterDetection(nullptr, eng::LayerMask::Everything());
    EXPECT_EQ(w.seen, 0);
}

TEST_F(BaseBotAnimationTest, ViewRangeIsCappedAtTenAndDrivesTheCone) {
    Watcher& w = MakeWatcher();
    ConeUnderEye(w);
    w.Init();
    struct Case {
        float set;
        float stored;
    };
    // Only the upper end is clamped: 12 becomes 10, while -1 is stored as it is. The cone's length
    // follows in the same call.
    for (const Case& c : {Case{12.f, 10.f}, Case{10.f, 10.f}, Case{3.f, 3.f}, Case{-1.f, -1.f}}) {
        w.SetMaxViewRange(c.set);
        EXPECT_FLOAT_EQ(w.MaxViewRange(), c.stored) << c.set;
        EXPECT_FLOAT_EQ(w.coneVisual->m_fConeLenght, c.stored) << c.set;
    }
    auto& enemy = Character<game::EnemyController>(ItemID::None, "Enemy");
    enemy.SetMaxViewRange(12.f);
    EXPECT_FLOAT_EQ(enemy.MaxViewRange(), 10.f) << "the enemy's sight is the base's";
}

// A range taken below zero sees nothing, says so once, and casts no ray that would warn per test.
TEST_F(BaseBotAnimationTest, NegativeViewRangeSeesNothingWithOneWarning) {
    Watcher& w = MakeWatcher();
    game::BaseAnimation& target = Target(AtAngle(0.f, 3.f));
    Frames(1);
    // Cleared after the setup frame, so the count below covers just the two negative ranges and
    // the five sight tests.
    log.Clear();
    w.SetMaxViewRange(-2.f);
    w.SetMaxViewRange(-1.f);
    for (int i = 0; i < 5; ++i) w.DoUpdateCharacterDetection(&target, eng::LayerMask::Everything());
    EXPECT_EQ(w.seen, 0);
    EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "sees nothing"));
    w.SetMaxViewRange(4.f);
    w.DoUpdateCharacterDetection(&target, eng::LayerMask::Everything());
    EXPECT_EQ(w.seen, 1) << "sight comes back with a positive range";
}

TEST_F(BaseBotAnimationTest, InitLinksAndConfiguresTheConeAndMakesAHiddenTrail) {
    auto& gm = world().CreateGameObject("GameManager").AddComponent<game::GameManager>();
    // This field is a bit mask, not a layer number. Init takes it from the manager, so the manager
    // has to exist first.
    gm.layerEnemyViewCone = 1 << kWallLayer;
    Watcher& w = MakeWatcher(ItemID::Skin_Boss_0);
    // Away from the origin, so the check on the trail's position can tell world from local
    // coordinates: the trail is a child of the watcher yet is placed at the world origin.
    w.transform().SetPosition(glm::vec3(2.f, 0.f, 3.f));
    eng::GameObject& coneObject = ConeUnderEye(w);
    w.Init();
    ASSERT_NE(w.Skin(), nullptr);
    ASSERT_EQ(w.coneVisual.Get(), coneObject.GetComponent<game::AIConeDetection>());
    EXPECT_FLOAT_EQ(w.coneVisual->m_vStartDistanceCone, 0.f);
    EXPECT_FLOAT_EQ(w.coneVisual->m_fAngleOfView, 60.f);
    EXPECT_FLOAT_EQ(w.coneVisual->m_fConeLenght, 5.f);
    EXPECT_EQ(static_cast<uint32_t>(w.coneVisual->m_MaskLayerToIgnore), 1u << kWallLayer);
    EXPECT_FALSE(coneObject.activeSelf());
    game::FootStepPathRenderer* trail = w.FootStep();
    ASSERT_NE(trail, nullptr);
    EXPECT_EQ(trail->transform().parent(), &w.transform());
    EXPECT_NEAR(glm::length(trail->transform().position()), 0.f, 1e-5f);
    EXPECT_NEAR(trail->transform().eulerAngles().x, 90.f, 1e-3f);
    EXPECT_FALSE(trail->IsInit());
    w.SetConeVisualActive(true);
    EXPECT_TRUE(coneObject.activeSelf());
}

TEST_F(BaseBotAnimationTest, PreviewCharacterGetsNoConeLinkAndNoTrail) {
    Watcher& w = MakeWatcher(ItemID::Skin_Boss_0);
    // Has to be set before Init, which decides there whether to link the cone and make the trail.
    // The skin is made either way.
    w.IsPreview = true;
    ConeUnderEye(w);
    w.Init();
    EXPECT_FALSE(w.coneVisual);
    EXPECT_EQ(w.FootStep(), nullptr);
    EXPECT_NE(w.Skin(), nullptr);
}

TEST_F(BaseBotAnimationTest, DisabledFootstepMeansNoTrail) {
    Watcher& w = MakeWatcher();
    w.disableFootstep = true;
    w.Init();
    EXPECT_EQ(w.FootStep(), nullptr);
}

TEST_F(BaseBotAnimationTest, SpeedClassesSetTheAgentAndTheLocomotion) {
    Floor();
    Watcher& w = MakeWatcher(ItemID::Skin_Boss_0);
    auto& agent = w.gameObject().AddComponent<eng::NavMeshAgent>();
    w.Init();
    ASSERT_EQ(w.Agent.Get(), &agent);
    struct Case {
        game::Speed speed;
        float value;
    };
    for (const Case& c : {Case{game::Speed::Walk, 1.3f}, Case{game::Speed::Run, 2.f}, Case{game::Speed::FastRun, 4.f},
                          Case{game::Speed::None, 0.f}}) {
        // Each case starts from a run, so None has to stop a footstep loop that is going. One
        // number goes to both the agent and the animator's Movement value, and the loop runs for
        // the cases above 0.5.
        w.SetSpeed(game::Speed::Run);
        EXPECT_TRUE(w.IsFootstepLoopRunning());
        w.SetSpeed(c.speed);
        EXPECT_FLOAT_EQ(agent.speed, c.value);
        EXPECT_FLOAT_EQ(w.Anim()->GetFloat("Movement"), c.value);
        EXPECT_EQ(w.IsFootstepLoopRunning(), c.value > 0.5f);
    }
}

TEST_F(BaseBotAnimationTest, ArrivalIgnoresHeightButNotHorizontalDistance) {
    Floor();
    Watcher& w = MakeWatcher();
    auto& agent = w.gameObject().AddComponent<eng::NavMeshAgent>();
    agent.stoppingDistance = 0.5f;
    w.Init();
    struct Case {
        const char* name;
        glm::vec3 start;
        glm::vec3 target;
        bool arrived;
    };
    // The first case is 1.53 m off in space but 0.3 m off on the ground, inside the stopping
    // distance of 0.5, so it counts. In the third the mesh ends before the target: the path left
    // is short, yet the target is still 1.8 m away, so path length alone would report a false
    // arrival.
    for (const Case& c : {Case{"close below the target", {0.f, 0.f, 0.f}, {0.3f, 1.5f, 0.f}, true},
                          Case{"close on the level", {0.f, 0.f, 0.f}, {0.f, 0.f, 0.4f}, true},
                          Case{"path ends short of an off-mesh target", {4.6f, 0.f, 0.f}, {6.4f, 0.f, 0.f}, false},
                          Case{"far away", {0.f, 0.f, 0.f}, {3.f, 0.f, 0.f}, false}}) {
        w.transform().SetPosition(c.start);
        // Arrival switches the agent off, so the next case must switch it on again before warping.
        agent.SetEnabled(true);
        agent.Warp(c.start);
        w.SetDestination(c.target);
        ASSERT_TRUE(agent.isOnNavMesh()) << c.name;
        if (!c.arrived && std::string(c.name).starts_with("path")) {
            EXPECT_LE(agent.remainingDistance(), 0.5f) << "the path is short";
        }
        EXPECT_EQ(w.IsReachDestination(), c.arrived) << c.name;
        EXPECT_EQ(agent.enabled(), !c.arrived) << c.name;
    }
}

TEST_F(BaseBotAnimationTest, NoArrivalOffTheNavigationMesh) {
    Watcher& w = MakeWatcher();
    w.gameObject().AddComponent<eng::NavMeshAgent>();
    w.Init();
    // The destination is where the watcher stands, so distance cannot be the reason for the
    // refusal: without a floor the agent is on no mesh.
    w.SetDestination(glm::vec3(0.f));
    EXPECT_FALSE(w.IsReachDestination());
}

TEST_F(BaseBotAnimationTest, DestinationShowsTheTrailAndResetsTheModelsPose) {
    Floor();
    Watcher& w = MakeWatcher(ItemID::Skin_Boss_0);
    w.gameObject().AddComponent<eng::NavMeshAgent>();
    w.Init();
    // An offset of 0.4 m and a turn of 30 degrees on the model, which SetDestination clears so
    // that the model lines up with the character again.
    w.Skin()->transform().SetLocalPosition(glm::vec3(0.f, 0.f, 0.4f));
    w.Skin()->transform().SetLocalEulerAngles(glm::vec3(0.f, 30.f, 0.f));
    w.SetDestination(glm::vec3(2.f, 0.f, 2.f));
    EXPECT_EQ(w.Skin()->transform().localPosition(), glm::vec3(0.f));
    EXPECT_NEAR(glm::length(w.Skin()->transform().localEulerAngles()), 0.f, 1e-3f);
    ASSERT_NE(w.FootStep(), nullptr);
    EXPECT_TRUE(w.FootStep()->IsInit());
    EXPECT_EQ(w.FootStep()->Target(), glm::vec3(2.f, 0.f, 2.f));
    EXPECT_EQ(w.FootStep()->StartTransform(), &w.transform());
    EXPECT_EQ(w.TargetPos(), glm::vec3(2.f, 0.f, 2.f));
}

TEST_F(BaseBotAnimationTest, StopHaltsTasksMovementAndAction) {
    Floor();
    Watcher& w = MakeWatcher(ItemID::Skin_Boss_0);
    auto& machine = w.gameObject().AddComponent<game::BaseStateMachine>();
    w.stateMachine = eng::Ref<game::BaseStateMachine>(&machine);
    auto& agent = w.gameObject().AddComponent<eng::NavMeshAgent>();
    w.Init();
    w.SetDestination(glm::vec3(2.f, 0.f, 2.f));
    w.SetSpeed(game::Speed::Run);
    w.AnimStartAngry();
    int states = 0;
    // Added after the setup, so the one change counted comes from Stop.
    machine.OnStateChanged.AddListener([&](game::BaseStateMachine::State) { ++states; });
    w.Stop();
    EXPECT_EQ(states, 1) << "the machine was stopped";
    EXPECT_FALSE(agent.enabled());
    EXPECT_FLOAT_EQ(agent.speed, 0.f);
    EXPECT_FALSE(w.IsFootstepLoopRunning());
    EXPECT_EQ(w.Anim()->GetCurrentAnimatorStateInfo(1).name, "Empty");
}

TEST_F(BaseBotAnimationTest, EveryReadySeenTrapInSightIsReportedInOnePass) {
    auto& gm = world().CreateGameObject("GameManager").AddComponent<game::GameManager>();
    gm.layerEnemyLoSTrap = static_cast<int32_t>(eng::LayerMask::Of({kPlayerLayer, kWallLayer}).value);
    struct SightCase {
        const char* name;
        glm::vec3 pos;
        game::PrankObjectiveState state;
        game::PrankTriggerType type;
        bool reported;
    };
    // Each refused trap fails on one point: type, state, angle or line of sight. They lie in
    // different directions, so no trap hides another.
    const std::vector<SightCase> cases{
        {"ready seen ahead", AtAngle(10.f, 3.f), game::PrankObjectiveState::Ready, game::PrankTriggerType::Seen, true},
        {"touch trap", AtAngle(0.f, 2.f), game::PrankObjectiveState::Ready, game::PrankTriggerType::Touch, false},
        {"waiting trap", AtAngle(-20.f, 2.f), game::PrankObjectiveState::Wait, game::PrankTriggerType::Seen, false},
        {"behind the watcher", AtAngle(180.f, 2.f), game::PrankObjectiveState::Ready, game::PrankTriggerType::Seen,
         false},
        {"ready seen to the left", AtAngle(-40.f, 4.f), game::PrankObjectiveState::Ready,
         game::PrankTriggerType::Seen, true},
        {"behind the wall", AtAngle(90.f, 4.f), game::PrankObjectiveState::Ready, game::PrankTriggerType::Seen, false},
    };
    std::vector<game::PrankObjective*> expected;
    for (const SightCase& s : cases) {
        auto& go = world().CreateGameObject(s.name);
        go.SetLayer(kPlayerLayer);
        go.transform().SetPosition(s.pos);
        auto& box = go.AddComponent<eng::BoxCollider>();
        box.size = glm::vec3(0.4f);
        box.isTrigger = true;
        auto& prank = go.AddComponent<game::PrankObjective>();
        prank.SetState(s.state);
        prank.TriggerType = s.type;
        prank.triggerCollider = eng::Ref<eng::Collider>(&box);
        gm.PrankObjects.push_back(eng::Ref<game::PrankObjective>(&prank));
        // Kept in the order of the manager's list, because the final comparison needs the same
        // traps in the same order, each once.
        if (s.reported) expected.push_back(&prank);
    }
    auto& wall = world().CreateGameObject("Wall");
    wall.SetLayer(kWallLayer);
    // Spans z from -1.5 to 1.5 at x = 1, so it cuts the line to the trap at (4, 1, 0) and misses
    // the one at 10 degrees, whose x is 0.52.
    wall.transform().SetPosition(glm::vec3(1.f, 1.f, 0.f));
    wall.AddComponent<eng::BoxCollider>().size = glm::vec3(0.2f, 3.f, 3.f);
    Watcher& w = MakeWatcher();
    w.angleOfView = 200.f;  // wide enough for the wall, not for what is behind
    Frames(1);
    w.DoUpdateSeePrankDetection();
    EXPECT_EQ(w.pranks, expected);
    w.allow = false;
    // Without this the earlier reports would still be in the list and hide the effect of the
    // refusal.
    w.pranks.clear();
    w.DoUpdateSeePrankDetection();
    EXPECT_TRUE(w.pranks.empty());
}

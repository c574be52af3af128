/*
 * Walks agents over a baked nav mesh in fixed time steps and checks how they plan, move, turn,
 * brake and recover. Most tests place an agent with MakeAgent in the walled room, give it a
 * destination and then either step a set number of frames or call WalkUntilArrived. Placing and
 * planning show their result at once, while movement, and joining data that is added later, need a
 * step. The last test bakes its own long corridor and measures the walk against the planned route
 * with OffRoute.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "tests/engine/nav/NavFixture.h"

using eng::NavMesh;
using eng::NavMeshAgent;

namespace {

// Expected speeds, angles and distances below are worked out from this frame length, so 60 steps
// make one second.
constexpr float kFrame = 1.f / 60.f;

float Horizontal(const glm::vec3& a, const glm::vec3& b) { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); }

}  // namespace

class NavMeshAgentTest : public NavRoomTest {
protected:
    // Sets the speeds explicitly so that the timings in the tests do not hang on the component's
    // defaults. Tests that need other values change them before setting a destination. The
    // reference is of no use once the agent's object has been destroyed.
    NavMeshAgent& MakeAgent(const glm::vec3& at, const char* name = "Walker") {
        eng::GameObject& go = world().CreateGameObject(name);
        // The position comes before the component, because adding the agent is what places it on
        // the mesh, at wherever the object then stands.
        go.transform().SetPosition(at);
        auto& agent = go.AddComponent<NavMeshAgent>();
        agent.speed = 3.f;
        agent.acceleration = 8.f;
        agent.angularSpeed = 360.f;
        return agent;
    }
    // Steps until the agent is within its stopping distance (or the frame budget runs out); the
    // number of frames, with `each` called after every frame.
    int WalkUntilArrived(NavMeshAgent& agent, int maxFrames, const std::function<void()>& each = {}) {
        // Frames count from 1 and running out gives maxFrames + 1, so callers test for arrival
        // with a result no greater than their budget.
        for (int frame = 1; frame <= maxFrames; ++frame) {
            Step(1, kFrame);
            if (each) each();
            // Both conditions are needed: an agent inside its stopping distance may still be
            // rolling. With a stopping distance of 0 the remaining distance must reach exactly 0.
            // An agent without a path also reports 0, so callers first assert that the destination
            // was taken.
            if (agent.remainingDistance() <= agent.stoppingDistance && glm::length(agent.velocity()) < 1e-3f)
                return frame;
        }
        return maxFrames + 1;
    }
};

TEST_F(NavMeshAgentTest, AgentSnapsOntoTheMeshWhenEnabled) {
    // Starts 0.3 m above the floor and takes no step, so the checks see what enabling alone did.
    NavMeshAgent& agent = MakeAgent({-3, 0.3f, -3});
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_NEAR(agent.transform().position().y, 0.f, 0.1f);
    EXPECT_FALSE(agent.hasPath());
    EXPECT_FLOAT_EQ(agent.remainingDistance(), 0.f);
    EXPECT_FALSE(agent.pathPending());
}

TEST_F(NavMeshAgentTest, WalksRoundTheWallAndStopsAtTheDestination) {
    NavMeshAgent& agent = MakeAgent({-3, 0, -3});
    const glm::vec3 goal(-3, 0, 3);
    ASSERT_TRUE(agent.SetDestination(goal));
    EXPECT_TRUE(agent.hasPath());
    // A straight walk would have two corners; the third is the turn round the wall's east end.
    EXPECT_GE(agent.path().corners.size(), 3u);
    const float planned = agent.remainingDistance();
    EXPECT_NEAR(planned, agent.path().Length(), 1e-3f);

    glm::vec3 previous = agent.transform().position();
    float previousRemaining = planned;
    const int frames = WalkUntilArrived(agent, 60 * 20, [&] {
        const glm::vec3 now = agent.transform().position();
        // Looks only at the frame that crosses z = 0 from south to north. The wall fills that line
        // up to x = 2, so a crossing at a smaller x went through it.
        if (previous.z < 0.f && now.z >= 0.f) {
            EXPECT_GT(now.x, WalledRoom::kWallEndX) << "walked through the wall";
        }
        EXPECT_LE(agent.remainingDistance(), previousRemaining + 1e-3f) << "remaining distance only shrinks";
        EXPECT_LE(Horizontal(previous, now), agent.speed * kFrame + 1e-4f) << "never faster than its speed";
        EXPECT_TRUE(NavMesh::SamplePosition(now, 0.05f)) << "stays on the mesh";
        previous = now;
        previousRemaining = agent.remainingDistance();
    });
    ASSERT_LE(frames, 60 * 20) << "never arrived";
    // A lower bound on the time. Going by way of (2, 0) is about 11.7 m, which at 3 m/s takes some
    // 3.9 s or 233 frames; arriving sooner would mean a skipped stretch.
    EXPECT_GE(frames * kFrame, planned / agent.speed);
    EXPECT_LT(Horizontal(agent.transform().position(), goal), 0.02f);
    EXPECT_NEAR(agent.remainingDistance(), 0.f, 0.02f);
    // Corners are dropped from the path as the agent passes them, so a test that needs the whole
    // route must copy it before walking.
    EXPECT_EQ(agent.path().corners.size(), 2u) << "only where it stands and the end are left";
}

TEST_F(NavMeshAgentTest, ComesToRestWithinTheStoppingDistance) {
    for (const float stopping : {0.f, 0.5f, 1.5f}) {
        SCOPED_TRACE(stopping);
        NavMeshAgent& agent = MakeAgent({-3, 0, 3});
        agent.stoppingDistance = stopping;
        const glm::vec3 goal(3, 0, 3);
        ASSERT_TRUE(agent.SetDestination(goal));
        ASSERT_LE(WalkUntilArrived(agent, 600), 600);
        const float remaining = agent.remainingDistance();
        EXPECT_LE(remaining, stopping + 1e-3f);
        // Together with the check above this gives a narrow band: for 1.5 the agent must rest
        // between 1.4 and 1.501 m from the goal.
        EXPECT_GE(remaining, stopping - 0.1f) << "stopped well short of where it needed to";
        // The way is straight along z = 3, so distance along the path and distance through the air
        // must agree.
        EXPECT_NEAR(Horizontal(agent.transform().position(), goal), remaining, 0.02f);
        Step(30, kFrame);
        EXPECT_NEAR(agent.remainingDistance(), remaining, 1e-4f) << "stays put once stopped";
        eng::Destroy(agent.gameObject());
        Step();
    }
}

TEST_F(NavMeshAgentTest, AcceleratesToItsSpeedAndBrakesBeforeTheEnd) {
    NavMeshAgent& agent = MakeAgent({-4, 0, 3});
    agent.acceleration = 4.f;
    ASSERT_TRUE(agent.SetDestination({4, 0, 3}));
    Step(1, kFrame);
    // From rest, one frame at 4 m/s² gives 4 / 60, about 0.067 m/s.
    EXPECT_NEAR(glm::length(agent.velocity()), agent.acceleration * kFrame, 1e-3f);
    // Full speed comes after 0.75 s. By one second the agent has covered about 1.9 of its 8 m, and
    // braking from 3 m/s takes only about 1.1 m, so it is still cruising here.
    Step(59, kFrame);  // one second: 4 m/s² has long reached 3 m/s
    EXPECT_NEAR(glm::length(agent.velocity()), agent.speed, 1e-3f);
    float slowest = agent.speed;
    WalkUntilArrived(agent, 600, [&] {
        // Frames with nothing left to walk are skipped, since the zero speed after arrival would
        // satisfy the check below without any braking on the way.
        if (agent.remainingDistance() > 0.f) slowest = std::min(slowest, glm::length(agent.velocity()));
    });
    EXPECT_LT(slowest, 0.5f) << "auto braking slows it before the end";
}

TEST_F(NavMeshAgentTest, TurnsTowardsTravelAtItsAngularSpeed) {
    NavMeshAgent& agent = MakeAgent({-3, 0, 3});
    agent.angularSpeed = 90.f;
    // Facing +Z; the destination is due east (+X), a 90 degree turn that takes a second.
    ASSERT_TRUE(agent.SetDestination({3, 0, 3}));
    Step(30, kFrame);
    EXPECT_NEAR(agent.transform().eulerAngles().y, 45.f, 2.f);
    // 70 frames at 90 degrees a second would make 105, so this also checks that the turn ends at
    // 90 and does not overshoot.
    Step(40, kFrame);
    EXPECT_NEAR(agent.transform().eulerAngles().y, 90.f, 0.5f);

    NavMeshAgent& still = MakeAgent({-3, 0, -3}, "Still");
    // At the 360 degrees a second set by MakeAgent the quarter turn would take 15 frames, so a yaw
    // still at 0 after 30 comes from this switch.
    still.updateRotation = false;
    ASSERT_TRUE(still.SetDestination({3, 0, -3}));
    Step(30, kFrame);
    EXPECT_NEAR(still.transform().eulerAngles().y, 0.f, 1e-3f);
}

TEST_F(NavMeshAgentTest, RemovingTheDataTakesAgentsOffTheMesh) {
    NavMeshAgent& agent = MakeAgent({-3, 0, -3});
    ASSERT_TRUE(agent.SetDestination({3, 0, -3}));
    Step(10, kFrame);
    const glm::vec3 where = agent.transform().position();
    NavMesh::RemoveNavMeshData(instance);
    // Checked before any step: the agent must notice the loss of its data at once, not at its next
    // update.
    EXPECT_FALSE(agent.isOnNavMesh());
    Step(10, kFrame);
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.hasPath());
    EXPECT_EQ(agent.transform().position(), where) << "an agent off the mesh does not move";
    EXPECT_FALSE(agent.SetDestination({3, 0, -3}));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "the agent is not on the nav mesh"));

    NavMesh::AddNavMeshData(data);
    Step(1, kFrame);
    EXPECT_TRUE(agent.isOnNavMesh()) << "new data under the agent picks it up again";
    // Rejoining does not bring back the old path, which was dropped with the data, so the
    // destination is set again.
    EXPECT_TRUE(agent.SetDestination({3, 0, -3}));
}

TEST_F(NavMeshAgentTest, DestinationOffTheMeshIsRefusedWithOneWarning) {
    NavMeshAgent& agent = MakeAgent({-3, 0, -3});
    ASSERT_TRUE(agent.SetDestination({3, 0, -3}));
    EXPECT_FALSE(agent.SetDestination({40, 0, 40}));
    EXPECT_FALSE(agent.hasPath()) << "the old path is dropped";
    // Aims at a different point, to show that the single warning belongs to the run of failures
    // and not to one repeated target.
    EXPECT_FALSE(agent.SetDestination({40, 0, 41}));
    EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1) << "a streak of failures warns once";
    EXPECT_TRUE(log.Contains("the destination is off the nav mesh"));
    const glm::vec3 where = agent.transform().position();
    Step(10, kFrame);
    EXPECT_EQ(agent.transform().position(), where);
}

TEST_F(NavMeshAgentTest, DisabledAgentNeitherPlansNorMoves) {
    NavMeshAgent& agent = MakeAgent({-3, 0, -3});
    ASSERT_TRUE(agent.SetDestination({3, 0, -3}));
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.hasPath());
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.SetDestination({3, 0, -3}));
    const glm::vec3 where = agent.transform().position();
    Step(10, kFrame);
    EXPECT_EQ(agent.transform().position(), where);
    agent.SetEnabled(true);
    // Enabling places the agent again without a step, but its path went when it was disabled and
    // has to be planned anew.
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_TRUE(agent.SetDestination({3, 0, -3}));
}

TEST_F(NavMeshAgentTest, StoppedAgentBrakesAndKeepsItsPath) {
    NavMeshAgent& agent = MakeAgent({-4, 0, 3});
    ASSERT_TRUE(agent.SetDestination({4, 0, 3}));
    Step(60, kFrame);
    agent.isStopped = true;
    // Shedding 3 m/s at 8 m/s² takes 0.375 s, about 23 frames, so 30 leave some room.
    Step(30, kFrame);
    EXPECT_LT(glm::length(agent.velocity()), 1e-4f);
    EXPECT_TRUE(agent.hasPath());
    const float remaining = agent.remainingDistance();
    EXPECT_GT(remaining, 1.f);
    // No new SetDestination: clearing the flag must be enough to resume the path that was kept.
    agent.isStopped = false;
    ASSERT_LE(WalkUntilArrived(agent, 600), 600);
    EXPECT_LT(Horizontal(agent.transform().position(), {4, 0, 3}), 0.02f);
}

TEST_F(NavMeshAgentTest, WarpAndOutsideMovesPlaceTheAgentAgain) {
    NavMeshAgent& agent = MakeAgent({-3, 0, -3});
    ASSERT_TRUE(agent.Warp({3, 0.2f, 3}));
    EXPECT_LT(Horizontal(agent.transform().position(), {3, 0, 3}), 1e-3f);
    EXPECT_NEAR(agent.transform().position().y, 0.f, 0.1f);
    EXPECT_FALSE(agent.Warp({40, 0, 40}));
    EXPECT_FALSE(agent.isOnNavMesh());
    // The refused warp left the agent off the mesh, so it has to be put back before it can take a
    // destination.
    ASSERT_TRUE(agent.Warp({-3, 0, -3}));

    // Someone else moves the transform mid-walk: the agent carries on from there.
    ASSERT_TRUE(agent.SetDestination({-3, 0, 3}));
    Step(5, kFrame);
    // From the south half straight to the north half, past the bend in the planned path; the goal
    // is now 6 m due west with no wall between.
    agent.transform().SetPosition({3, 0, 3});
    ASSERT_LE(WalkUntilArrived(agent, 600), 600);
    EXPECT_LT(Horizontal(agent.transform().position(), {-3, 0, 3}), 0.02f);
}

TEST_F(NavMeshAgentTest, AgentCreatedBeforeTheDataJoinsWhenItArrives) {
    // The fixture has already added the room's data, so it is taken away first to let the agent
    // start without a mesh.
    NavMesh::RemoveAllNavMeshData();
    NavMeshAgent& agent = MakeAgent({-3, 0, -3});
    EXPECT_FALSE(agent.isOnNavMesh());
    Step(2, kFrame);
    NavMesh::AddNavMeshData(data);
    Step(1, kFrame);
    EXPECT_TRUE(agent.isOnNavMesh());
}

TEST_F(NavMeshAgentTest, BadDestinationsAreRefusedAndNearOnesSnapped) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        glm::vec3 target;
        bool accepted;
        const char* warning;
    };
    // The two accepted targets are not on the mesh themselves but near enough to be moved onto it,
    // such as x = 5.5 where the floor ends at 5. A null warning means that none is looked for.
    const std::vector<Case> cases = {
        {"not a number", {nan, 0, 0}, false, "SetDestination: point (nan"},
        {"absurdly far", {1e9f, 0, 0}, false, "is not a usable position"},
        {"off the mesh", {40, 0, 40}, false, "the destination is off the nav mesh"},
        {"high above the floor", {-3, 5, -3}, false, "the destination is off the nav mesh"},
        {"inside the wall", {-1, 1, 0}, true, nullptr},
        {"just past the floor edge", {5.5f, 0, -3}, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        // A new agent for each case, because one agent warns only once in a streak of failures and
        // would stay silent for the later cases.
        NavMeshAgent& agent = MakeAgent({-3, 0, -3});
        EXPECT_EQ(agent.SetDestination(c.target), c.accepted);
        EXPECT_EQ(agent.hasPath(), c.accepted);
        if (c.warning) {
            EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, c.warning));
        }
        if (c.accepted) {
            EXPECT_TRUE(NavMesh::SamplePosition(agent.destination(), 0.05f)) << "snapped onto the mesh";
            EXPECT_LT(Horizontal(agent.destination(), c.target), NavMesh::kEndpointSearchRadius);
        }
        eng::Destroy(agent.gameObject());
        Step();
    }
}

TEST_F(NavMeshAgentTest, NonsenseSettingsNeverPoisonThePose) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    NavMeshAgent& agent = MakeAgent({-3, 0, 3});
    // NaN spreads through arithmetic: once it got into the velocity and was added to the position,
    // the position would stay NaN from then on.
    agent.speed = nan;
    agent.acceleration = -5.f;
    agent.angularSpeed = nan;
    agent.stoppingDistance = nan;
    ASSERT_TRUE(agent.SetDestination({3, 0, 3}));
    Step(30, kFrame);
    const glm::vec3 p = agent.transform().position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    EXPECT_TRUE(std::isfinite(agent.transform().eulerAngles().y));
    EXPECT_LT(Horizontal(p, {-3, 0, 3}), 1e-4f) << "no speed, no movement";
}

namespace {

// Shortest horizontal distance from `p` to the polyline through `corners`.
float OffRoute(const glm::vec3& p, const std::vector<glm::vec3>& corners) {
    // Stays infinite when there are fewer than two corners, so an empty route fails the caller's
    // check instead of passing it.
    float best = INFINITY;
    for (size_t i = 1; i < corners.size(); ++i) {
        const glm::vec2 a(corners[i - 1].x, corners[i - 1].z), b(corners[i].x, corners[i].z), q(p.x, p.z);
        // Projects the point onto the segment and clamps to its ends: for a segment from (0, 0) to
        // (4, 0) and the point (5, 1), t is 1.25, cut to 1, and the distance is taken from (4, 0).
        // The small floor on the divisor avoids dividing by zero when two corners coincide.
        const float t = glm::clamp(glm::dot(q - a, b - a) / std::max(glm::dot(b - a, b - a), 1e-9f), 0.f, 1.f);
        best = std::min(best, glm::distance(q, a + (b - a) * t));
    }
    return best;
}

// An L of two corridors away from the room: 28 m east, then 14 m north. Posts along both sides of
// the long corridor cut its floor into many small polygons, more than one slide over the mesh
// searches through.
std::shared_ptr<const eng::NavMeshData> BakePostedCorridor() {
    // The first floor covers x 85 to 115 and z -1.5 to 1.5, the second x 112 to 115 and z 1.5 to
    // 14.5, so they meet edge to edge at z = 1.5.
    std::vector<eng::NavMeshBuildSource> sources{WalledRoom::Floor({100.f, 0.f, 0.f}, 30.f, 3.f),
                                                 WalledRoom::Floor({113.5f, 0.f, 8.f}, 3.f, 13.f)};
    // Gives 38 posts a side, the last near x = 111.9, which leaves the bend open. The rows at z =
    // -1.2 and 1.2 keep the middle of the corridor free.
    for (float x = 86.f; x < 112.f; x += 0.7f)
        for (const float z : {-1.2f, 1.2f})
            sources.push_back(eng::NavMeshBuildSource::Box({x, 0.5f, z}, {0.15f, 1.f, 0.15f}, NavMesh::NotWalkableArea));
    return eng::NavMeshBuilder::Build(WalledRoom::Settings(), sources, "posted corridor");
}

}  // namespace

// A fast agent on long frames walks legs far longer than one slide reaches: it must keep to the
// route, turning at the bend rather than cutting from wherever a slide stopped.
TEST_F(NavMeshAgentTest, LongStepsOverLongLegsStayOnTheRoute) {
    const auto corridor = BakePostedCorridor();
    ASSERT_TRUE(corridor);
    ASSERT_TRUE(NavMesh::AddNavMeshData(corridor).valid());
    NavMeshAgent& agent = MakeAgent({86.f, 0.f, 0.f});
    agent.speed = 30.f;
    // Reaches 30 m/s in 0.03 s, so even the first frame is walked almost wholly at full speed.
    agent.acceleration = 1000.f;
    const glm::vec3 goal(113.5f, 0.f, 13.5f);
    ASSERT_TRUE(agent.SetDestination(goal));
    // Copied before the first step, since the agent's own path loses its corners along the way.
    const std::vector<glm::vec3> route = agent.path().corners;
    const float planned = agent.remainingDistance();
    // The straight line between the two ends is only about 30.6 m, so a plan above 38 m really
    // follows both corridors.
    ASSERT_GT(planned, 38.f);
    constexpr float kLongFrame = 0.25f;
    int frames = 0;
    // Has its own loop because WalkUntilArrived steps by kFrame. The cap of 40 ends the test if
    // the agent never gets there.
    for (; frames < 40 && Horizontal(agent.transform().position(), goal) > 0.02f; ++frames) {
        const float before = agent.remainingDistance();
        Step(1, kLongFrame);
        EXPECT_LT(OffRoute(agent.transform().position(), route), 0.05f) << "frame " << frames;
        EXPECT_LE(agent.remainingDistance(), before + 1e-3f) << "frame " << frames;
    }
    EXPECT_LT(Horizontal(agent.transform().position(), goal), 0.02f);
    // At 7.5 m a frame the walk takes six frames, a few more while braking at the end.
    EXPECT_LE(frames, static_cast<int>(planned / (agent.speed * kLongFrame)) + 4);
}

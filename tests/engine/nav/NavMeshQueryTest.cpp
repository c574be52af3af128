/*
 * Asks the walled room's mesh for paths, nearest points and closest edges, and checks the answers
 * against distances worked out from the room's measurements. The fixture supplies the baked data
 * and its handle. Later tests remove that data, add a second set or restart the world to show
 * which data a query may draw on. Tolerances allow for the 0.1 m cells, as baked edges do not fall
 * exactly on the ideal lines.
 */
#include <gtest/gtest.h>

#include <limits>

#include "tests/engine/nav/NavFixture.h"

using eng::NavMesh;
using eng::NavMeshPathStatus;

namespace {

// Where a straight segment crosses the plane z = 0, if it does.
std::optional<float> CrossingX(const glm::vec3& a, const glm::vec3& b) {
    // A point at z = 0 counts as north. Past this line the signs differ, so the division below
    // cannot be by zero. From (-3, -3) to (3, 3) in x and z, t is 0.5 and the crossing is at x =
    // 0.
    if ((a.z < 0.f) == (b.z < 0.f)) return std::nullopt;
    const float t = a.z / (a.z - b.z);
    return a.x + (b.x - a.x) * t;
}

}  // namespace

class NavMeshQueryTest : public NavRoomTest {};

TEST_F(NavMeshQueryTest, PathGoesRoundTheWallEnd) {
    const glm::vec3 from(-3, 0, -3), to(-3, 0, 3);
    const auto path = NavMesh::CalculatePath(from, to);
    ASSERT_EQ(path.status, NavMeshPathStatus::PathComplete);
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_NEAR(path.corners.front().x, from.x, 1e-3f);
    EXPECT_NEAR(path.corners.back().z, to.z, 1e-3f);
    int crossings = 0;
    for (size_t i = 1; i < path.corners.size(); ++i) {
        if (const auto x = CrossingX(path.corners[i - 1], path.corners[i])) {
            ++crossings;
            // The radius keeps the path 0.3 m from the wall's end, so the ideal crossing is x =
            // 2.3; 0.05 m is allowed for the cells.
            EXPECT_GE(*x, WalledRoom::kWallEndX + 0.25f) << "crosses through the wall";
        }
    }
    EXPECT_EQ(crossings, 1);
    // Round the end (x = 2) and back: at least the two legs of that detour.
    EXPECT_GT(path.Length(), 2.f * glm::distance(glm::vec2(-3, -3), glm::vec2(2.3f, 0)));
    // Turning at x = 2.6 would give about 12.7 m and turning at 2.3 about 12.2, so the length must
    // fall between them.
    EXPECT_LT(path.Length(), 2.f * glm::distance(glm::vec2(-3, -3), glm::vec2(2.6f, 0)));
}

TEST_F(NavMeshQueryTest, PathInTheOpenIsStraight) {
    const auto path = NavMesh::CalculatePath({-3, 0, 2}, {3, 0, 3});
    ASSERT_EQ(path.status, NavMeshPathStatus::PathComplete);
    EXPECT_EQ(path.corners.size(), 2u);
}

TEST_F(NavMeshQueryTest, EndPointsNearTheMeshAreSnappedAndFarOnesFail) {
    // Inside the wall: snapped to the mesh beside it.
    const auto intoWall = NavMesh::CalculatePath({-3, 0, -3}, {-1, 1, 0});
    EXPECT_EQ(intoWall.status, NavMeshPathStatus::PathComplete);
    ASSERT_FALSE(intoWall.corners.empty());
    // The end must come out beside the wall, where the carved floor begins about 0.4 m from its
    // middle.
    EXPECT_GT(std::abs(intoWall.corners.back().z), 0.3f);

    eng::NavMeshPath path;
    EXPECT_FALSE(NavMesh::CalculatePath({-3, 0, -3}, {40, 0, 40}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.corners.empty());
    // The start is 10 m above the floor, too far up to be snapped, though the end is good.
    EXPECT_FALSE(NavMesh::CalculatePath({-3, 10, -3}, {3, 0, 3}, NavMesh::AllAreas, path));
}

struct SampleCase {
    const char* name;
    glm::vec3 point;
    float maxDistance;
    bool found;
    float distance;  // expected distance when found
};

TEST_F(NavMeshQueryTest, SamplePositionFindsTheNearestPointWithinTheDistance) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The expected distances follow from the carved edges. The mesh begins 0.4 m from the wall's
    // middle, and the room's edge lies at about 5 - 0.3 - 0.1 = 4.6, which is 1.4 m from x = 6. A
    // zero or negative distance and a NaN point must simply find nothing.
    const std::vector<SampleCase> cases = {
        {"on the floor", {-3, 0, -3}, 0.2f, true, 0.f},
        {"0.15 above the floor", {-3, 0.15f, -3}, 0.2f, true, 0.15f},
        {"0.5 above the floor", {-3, 0.5f, -3}, 0.2f, false, 0.f},
        {"0.5 above, wide search", {-3, 0.5f, -3}, 1.f, true, 0.5f},
        {"inside the wall", {-1, 0, 0}, 0.2f, false, 0.f},
        {"inside the wall, wide search", {-1, 0, 0}, 1.f, true, 0.4f},
        {"beyond the floor edge", {6, 0, 0}, 0.2f, false, 0.f},
        {"beyond the edge, wide search", {6, 0, 0}, 2.f, true, 1.4f},
        {"zero distance off the mesh", {6, 0, 0}, 0.f, false, 0.f},
        {"negative distance", {-3, 0, -3}, -1.f, false, 0.f},
        {"not a number", {nan, 0, 0}, 1.f, false, 0.f},
    };
    for (const SampleCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto hit = NavMesh::SamplePosition(c.point, c.maxDistance);
        ASSERT_EQ(hit.has_value(), c.found);
        if (!hit) continue;
        EXPECT_TRUE(hit->hit);
        EXPECT_NEAR(hit->distance, c.distance, 0.12f);
        EXPECT_NEAR(glm::distance(hit->position, c.point), hit->distance, 1e-4f);
        EXPECT_LE(hit->distance, c.maxDistance);
        EXPECT_EQ(hit->mask, 1 << NavMesh::WalkableArea);
    }
    // The log is not cleared between cases, so the warning from the NaN case is still there after
    // the loop.
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "SamplePosition: point (nan"));
}

TEST_F(NavMeshQueryTest, SamplePositionHonoursTheAreaMask) {
    EXPECT_TRUE(NavMesh::SamplePosition({-3, 0, -3}, 0.2f, 1 << NavMesh::WalkableArea));
    // The mask has one bit per area, and the room has no polygon in area 3.
    EXPECT_FALSE(NavMesh::SamplePosition({-3, 0, -3}, 0.2f, 1 << 3));
}

TEST_F(NavMeshQueryTest, FindClosestEdgeReportsTheBoundaryNearestTheMeshPoint) {
    // The walkable area stops one radius (plus a cell for the floor's own border) inside the room.
    constexpr float kBoundary = 5.f - 0.3f - 0.1f;
    // The east edge is about 1 m away here, while the wall's edge and the south edge are both
    // about 2.1 m off, so the answer is clear.
    const auto nearEast = NavMesh::FindClosestEdge({3.6f, 0, -2.5f});
    ASSERT_TRUE(nearEast);
    EXPECT_NEAR(nearEast->position.x, kBoundary, 0.15f);
    EXPECT_NEAR(nearEast->position.z, -2.5f, 0.15f);
    EXPECT_NEAR(nearEast->distance, kBoundary - 3.6f, 0.15f);
    EXPECT_LT(nearEast->normal.x, -0.9f) << "normal points back into the mesh";

    // Beside the wall the wall's carved edge is nearer than the room's sides.
    const auto byWall = NavMesh::FindClosestEdge({-2, 0, -0.8f});
    ASSERT_TRUE(byWall);
    EXPECT_NEAR(byWall->position.z, -0.4f, 0.15f);
    EXPECT_NEAR(byWall->distance, 0.4f, 0.15f);

    // Just off the mesh: lands on the edge it is nearest to, at distance 0.
    const auto outside = NavMesh::FindClosestEdge({6, 0, 1});
    ASSERT_TRUE(outside);
    EXPECT_NEAR(outside->position.x, kBoundary, 0.15f);
    // The point is first moved onto the mesh and the distance is measured from there, which gives
    // 0 and not the 1.4 m from the original point.
    EXPECT_NEAR(outside->distance, 0.f, 1e-3f);
    EXPECT_LT(outside->normal.x, -0.9f);

    // Where the mesh does not reach there is no edge to offer.
    EXPECT_FALSE(NavMesh::FindClosestEdge({5.f + NavMesh::kEndpointSearchRadius, 0, 1}));
    // Height counts too: 3 m above good floor is out of reach.
    EXPECT_FALSE(NavMesh::FindClosestEdge({-3, 3.f, -3}));
}

TEST_F(NavMeshQueryTest, RemovedDataAnswersNothing) {
    NavMesh::RemoveNavMeshData(instance);
    EXPECT_FALSE(instance.valid());
    EXPECT_FALSE(NavMesh::SamplePosition({-3, 0, -3}, 1.f));
    EXPECT_FALSE(NavMesh::FindClosestEdge({-3, 0, -3}));
    EXPECT_EQ(NavMesh::CalculatePath({-3, 0, -3}, {3, 0, 3}).status, NavMeshPathStatus::PathInvalid);
    NavMesh::RemoveNavMeshData(instance);  // twice is harmless

    const auto again = NavMesh::AddNavMeshData(data);
    EXPECT_TRUE(again.valid());
    // Handles must not be reused, or the removed one would come alive again and could remove the
    // new data.
    EXPECT_NE(again, instance) << "a new handle, so the old one stays dead";
    EXPECT_TRUE(NavMesh::SamplePosition({-3, 0, -3}, 1.f));
    NavMesh::RemoveAllNavMeshData();
    // Clearing everything also ends handles that callers still hold.
    EXPECT_FALSE(again.valid());
}

TEST_F(NavMeshQueryTest, SeparateDataSetsAreSearchedButNeverJoined) {
    // This floor spans x = 25 to 35, leaving 20 m of nothing beyond the room.
    const std::vector<eng::NavMeshBuildSource> far = {WalledRoom::Floor({30, 0, 0})};
    const auto other = NavMesh::AddNavMeshData(eng::NavMeshBuilder::Build(WalledRoom::Settings(), far, "annex"));
    ASSERT_TRUE(other.valid());
    EXPECT_TRUE(NavMesh::SamplePosition({30, 0, 0}, 0.2f));
    EXPECT_TRUE(NavMesh::SamplePosition({-3, 0, -3}, 0.2f));
    EXPECT_EQ(NavMesh::CalculatePath({30, 0, 0}, {32, 0, 2}).status, NavMeshPathStatus::PathComplete);
    // Each end is on a mesh, but a path cannot pass from one data set to another.
    EXPECT_EQ(NavMesh::CalculatePath({-3, 0, -3}, {30, 0, 0}).status, NavMeshPathStatus::PathInvalid);
}

TEST_F(NavMeshQueryTest, AddingNothingGivesAnInvalidHandle) {
    const auto none = NavMesh::AddNavMeshData(nullptr);
    EXPECT_FALSE(none.valid());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "AddNavMeshData was given no data"));
}

// Each World starts with no nav data: nothing leaks from one game (or test) into the next.
TEST_F(NavMeshQueryTest, ANewWorldStartsWithoutNavData) {
    // Shows the data was there to begin with, so the failed query at the end means something.
    ASSERT_TRUE(NavMesh::SamplePosition({-3, 0, -3}, 0.2f));
    TestWorld::TearDown();
    // Calls the base version by name, because the fixture's own SetUp would bake and add the room
    // again. The world must be rebuilt here, since the framework runs TearDown once more after the
    // test.
    TestWorld::SetUp();
    EXPECT_FALSE(instance.valid());
    EXPECT_FALSE(NavMesh::SamplePosition({-3, 0, -3}, 0.2f));
}

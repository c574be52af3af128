/*
 * Casts rays at small scenes with known geometry and compares the hit object, distance, point and
 * normal with values worked out by hand. `RaycastTest` builds one shared layout for the table of
 * rays, the sorted list of hits and the changes made to a live wall. `RaycastBadInputTest` starts
 * without that layout, and its tests add just what they need to check unusable rays, sizeless
 * colliders and broken meshes. Those tests also read the fixture's log, because bad input must
 * give a warning as well as a miss. Many rays are cast with no physics step after the colliders
 * are added, so queries must find new colliders without one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/core/Mesh.h"
#include "tests/engine/physics/PhysicsFixture.h"

using eng::LayerMask;
using eng::Physics;

namespace {

// One ray and its expected outcome. `distance` and `normal` are not read when `expected` is null,
// so rows for a miss fill them with zeros.
struct RayCase {
    const char* label;
    glm::vec3 origin;
    glm::vec3 dir;
    float maxDistance;
    LayerMask mask;
    bool hitTriggers;
    const char* expected;  // nullptr: no hit
    float distance;
    glm::vec3 normal;
};

// Layout: wall A (layer 0) at z = 5, wall B (layer 1) at z = 8 behind it, a trigger (layer 2) at
// z = 3 in front, a ball at x = 5, a capsule at x = -5, a box turned 45 degrees at x = 10, and a
// one-sided mesh quad at x = -10 facing -Z.
class RaycastTest : public PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        // Kept as the game object, because a later test moves it, switches it off and changes its
        // layer.
        wallA = &Box("WallA", {0, 0, 5}, {4, 4, 0.2f}, 0).gameObject();
        Box("WallB", {0, 0, 8}, {4, 4, 0.2f}, 1);
        Box("Zone", {0, 0, 3}, {1, 1, 0.5f}, 2, true);
        Sphere("Ball", {5, 0, 5}, 1.f);
        auto& capsule = Object("Pillar", {-5, 0, 5}).AddComponent<eng::CapsuleCollider>();
        capsule.radius = 0.5f;
        // The height includes both round caps: the top is at y = 1, so a ray from y = 10 straight
        // down travels 9.
        capsule.height = 2.f;
        eng::BoxCollider& turned = Box("Turned", {10, 0, 5}, {1, 1, 1});
        turned.transform().SetEulerAngles({0, 45, 0});
        auto& quad = Object("Quad", {-10, 0, 5}).AddComponent<eng::MeshCollider>();
        // Front side faces -Z: (v1 - v0) x (v2 - v0) points at the rays coming from z = 0.
        quad.vertices = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
        // The winding decides which side can be hit. For 0, 2, 1 the edges are (2, 2, 0) and (2,
        // 0, 0), whose cross product is (0, 0, -4), towards -Z. Swapping two indices would turn
        // that triangle's front away from the rays.
        quad.triangles = {0, 2, 1, 0, 3, 2};
    }
    eng::GameObject* wallA = nullptr;
};

TEST_F(RaycastTest, TableOfRays) {
    const LayerMask walls = LayerMask::Of({0, 1});
    const LayerMask all = LayerMask::Everything();
    const float far = Physics::kInfinity;
    // Half the diagonal of a unit square, about 0.707. The turned box has its nearest edge at z =
    // 5 - 0.707 for x = 10, and its face recedes by as much as x moves sideways, so the ray at x =
    // 10.2 hits at 5.2 - 0.707 = 4.493. `diag` is also the size of both parts of that face's unit
    // normal.
    const float diag = 0.5f * std::sqrt(2.f);
    // Distances run to the near surface: the zone is 0.5 deep around z = 3, so it is met at 2.75.
    // The limits 4.8 and 4.95 lie on either side of wall A's face at 4.9. The quad is hit at x =
    // -10.3, y = 0.2 to stay off the diagonal its two triangles share, and the turned box is hit
    // off centre to avoid its edge.
    const RayCase cases[] = {
        {"nearest of two walls wins", {0, 0, 0}, {0, 0, 1}, far, walls, true, "WallA", 4.9f, {0, 0, -1}},
        {"mask leaves only the far wall", {0, 0, 0}, {0, 0, 1}, far, LayerMask::Of({1}), true, "WallB", 7.9f, {0, 0, -1}},
        {"mask with no layer present", {0, 0, 0}, {0, 0, 1}, far, LayerMask::Of({7}), true, nullptr, 0, {}},
        {"trigger in front is hit", {0, 0, 0}, {0, 0, 1}, far, all, true, "Zone", 2.75f, {0, 0, -1}},
        {"trigger skipped when asked", {0, 0, 0}, {0, 0, 1}, far, all, false, "WallA", 4.9f, {0, 0, -1}},
        {"stops short of the wall", {0, 0, 0}, {0, 0, 1}, 4.8f, walls, true, nullptr, 0, {}},
        {"reaches the wall just", {0, 0, 0}, {0, 0, 1}, 4.95f, walls, true, "WallA", 4.9f, {0, 0, -1}},
        {"zero distance hits nothing", {0, 0, 0}, {0, 0, 1}, 0.f, walls, true, nullptr, 0, {}},
        {"starting inside a wall sees past it", {0, 0, 5}, {0, 0, 1}, far, walls, true, "WallB", 2.9f, {0, 0, -1}},
        {"starting inside a ball sees past it", {5, 0, 5}, {0, 0, 1}, far, all, true, nullptr, 0, {}},
        {"direction need not be unit length", {0, 0, 0}, {0, 0, 10}, far, walls, true, "WallA", 4.9f, {0, 0, -1}},
        {"ball front", {5, 0, 0}, {0, 0, 1}, far, all, true, "Ball", 4.f, {0, 0, -1}},
        {"ball from above", {5, 10, 5}, {0, -1, 0}, far, all, true, "Ball", 9.f, {0, 1, 0}},
        {"capsule side", {-5, 0, 0}, {0, 0, 1}, far, all, true, "Pillar", 4.5f, {0, 0, -1}},
        {"capsule top cap", {-5, 10, 5}, {0, -1, 0}, far, all, true, "Pillar", 9.f, {0, 1, 0}},
        {"turned box face", {10.2f, 0, 0}, {0, 0, 1}, far, all, true, "Turned", 5.2f - diag, {diag, 0, -diag}},
        {"mesh front side", {-10.3f, 0.2f, 0}, {0, 0, 1}, far, all, true, "Quad", 5.f, {0, 0, -1}},
        {"mesh back side is not hit", {-10.3f, 0.2f, 10}, {0, 0, -1}, far, all, true, nullptr, 0, {}},
        {"pointing away", {0, 0, 0}, {0, 0, -1}, far, all, true, nullptr, 0, {}},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.label);
        eng::RaycastHit hit;
        const bool got = Physics::Raycast(c.origin, c.dir, hit, c.maxDistance, c.mask, c.hitTriggers);
        ASSERT_EQ(got, c.expected != nullptr);
        // A correct miss ends here, as there is no collider or surface to compare.
        if (!got) continue;
        ASSERT_TRUE(hit.collider);
        EXPECT_EQ(hit.collider->gameObject().name(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        // `distance` is in world units whatever the length of `dir`. With the direction (0, 0,
        // 10), using `dir` as it is would put the expected point at z = 49 instead of 4.9.
        const glm::vec3 unit = glm::normalize(c.dir);
        EXPECT_NEAR(glm::length(hit.point - (c.origin + unit * c.distance)), 0.f, 1e-3f);
        EXPECT_NEAR(glm::length(hit.normal - c.normal), 0.f, 1e-3f);
    }
}

TEST_F(RaycastTest, RaycastAllListsEveryHitNearestFirst) {
    // The default arguments include triggers and set no limit that cuts off wall B, so the zone is
    // listed too.
    const auto hits = Physics::RaycastAll({0, 0, 0}, {0, 0, 1});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider->gameObject().name(), "Zone");
    EXPECT_EQ(hits[1].collider->gameObject().name(), "WallA");
    EXPECT_EQ(hits[2].collider->gameObject().name(), "WallB");
    EXPECT_LT(hits[0].distance, hits[1].distance);
    // With triggers off and a limit of 6, wall A at 4.9 remains, while wall B at 7.9 is out of
    // reach.
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 6.f, LayerMask::Of({0, 1}), false).size(), 1u);
}

TEST_F(RaycastTest, MovedAndDisabledCollidersAfterAStep) {
    eng::RaycastHit hit;
    wallA->transform().SetPosition({0, 0, 6});
    // A moved transform reaches the queries through a step. The later changes to the active state
    // and the layer are checked with no step in between, so they must take effect at once.
    StepPhysics();
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, Physics::kInfinity, LayerMask::Of({0})));
    EXPECT_NEAR(hit.distance, 5.9f, 1e-3f);
    wallA->SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, Physics::kInfinity, LayerMask::Of({0})));
    wallA->SetActive(true);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, Physics::kInfinity, LayerMask::Of({0})));
    // The wall is still active and in the ray's path, but the mask holds just layer 0.
    wallA->SetLayer(4);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, Physics::kInfinity, LayerMask::Of({0})));
}

class RaycastBadInputTest : public PhysicsFixture {};

TEST_F(RaycastBadInputTest, BadRaysHitNothingAndWarn) {
    // A wall that a good ray would hit, so that a miss below comes from the ray's values and not
    // from an empty scene.
    Box("Wall", {0, 0, 5}, {4, 4, 0.2f});
    const float nan = std::nanf("");
    const struct {
        const char* label;
        glm::vec3 origin, dir;
        float distance;
    } cases[] = {
        {"zero direction", {0, 0, 0}, {0, 0, 0}, 10.f},
        {"NaN direction", {0, 0, 0}, {nan, 0, 1}, 10.f},
        {"infinite origin", {0, 0, INFINITY}, {0, 0, 1}, 10.f},
        {"negative distance", {0, 0, 0}, {0, 0, 1}, -1.f},
        {"NaN distance", {0, 0, 0}, {0, 0, 1}, nan},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Cleared per row, so that a warning from an earlier row can't satisfy this one.
        log.Clear();
        eng::RaycastHit hit;
        EXPECT_FALSE(Physics::Raycast(c.origin, c.dir, hit, c.distance));
        EXPECT_FALSE(hit.collider);
        EXPECT_TRUE(Physics::RaycastAll(c.origin, c.dir, c.distance).empty());
        EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "Physics.Raycast"));
    }
}

TEST_F(RaycastBadInputTest, ZeroSizeCollidersAreLeftOutWithAWarning) {
    // Three ways to have no size: a zero side, a zero radius, and a good box flattened by its
    // transform's scale.
    Box("Flat", {0, 0, 5}, {4, 0, 4});
    Sphere("Dot", {0, 0, 7}, 0.f);
    eng::BoxCollider& scaled = Box("Squashed", {0, 0, 9}, {1, 1, 1});
    scaled.transform().SetLocalScale({1, 1, 0});
    eng::RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    StepPhysics(2);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "BoxCollider on 'Flat' has no size"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "SphereCollider on 'Dot' has no size"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "BoxCollider on 'Squashed' has no size"));
    // `Dot` is the one sphere collider this test makes, so the search by type finds it.
    EXPECT_TRUE(eng::FindObjectOfType<eng::SphereCollider>()->bounds().IsEmpty());
    // Fixing the size brings the collider in.
    scaled.transform().SetLocalScale({1, 1, 1});
    StepPhysics();
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    // `Flat` and `Dot` lie nearer on the same ray, so getting `Squashed` also shows that they are
    // still left out.
    EXPECT_EQ(hit.collider->gameObject().name(), "Squashed");
}

TEST_F(RaycastBadInputTest, DegenerateMeshesHitNothingAndBadTrianglesAreSkipped) {
    auto& empty = Object("Empty", {0, 0, 5}).AddComponent<eng::MeshCollider>();
    // Neither triangle is usable: the first has no area and the second names vertex 7 of three.
    // The collider as a whole therefore takes no part.
    empty.vertices = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};  // collinear: no area
    empty.triangles = {0, 1, 2, 0, 1, 7};                // and one index out of range
    eng::RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({1, 0, 0}, {0, 0, 1}, hit));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "MeshCollider on 'Empty' has no size or no usable triangles"));

    auto& mixed = Object("Mixed", {0, 0, 8}).AddComponent<eng::MeshCollider>();
    eng::Mesh mesh;
    mesh.SetVertices({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}});
    // Here two good triangles come before one that names vertex 9 of four. The bad one is dropped
    // without losing the rest, so the count is 2 and the quad can still be hit.
    mesh.SetTriangles({0, 2, 1, 0, 3, 2, 0, 9, 1});
    mixed.SetMesh(mesh);
    EXPECT_EQ(mixed.UsableTriangleCount(), 2);
    ASSERT_TRUE(Physics::Raycast({0.3f, 0.2f, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Mixed");
    EXPECT_NEAR(hit.distance, 8.f, 1e-3f);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "MeshCollider on 'Mixed' skipped 1 bad triangles"));
}

TEST_F(RaycastBadInputTest, QueriesWithoutCollidersFindNothing) {
    eng::RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_TRUE(Physics::RaycastAll({0, 0, 0}, {1, 0, 0}).empty());
    EXPECT_TRUE(Physics::OverlapPoint({0, 0, 0}).empty());
}

}  // namespace

/*
 * Moves walking, kinematic and free dynamic bodies through small scenes and checks where they end
 * up. Walk drives a body by asking for a small move per physics step; the request is carried out
 * by the step that follows, so positions are read after stepping. Expected resting places come
 * from collider sizes, such as a wall face less the capsule radius. The last test sets a pair of
 * layers to ignore each other and walks through a wall that way.
 */
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace {

class RigidbodyTest : public PhysicsFixture {
protected:
    // Walks the body along `velocity` for `seconds`, one MovePosition per physics step.
    void Walk(eng::Rigidbody& body, const glm::vec3& velocity, float seconds) {
        // Adding 0.5 rounds to the nearest count; plain truncation could lose a step when the
        // float division lands just below a whole number.
        const int steps = static_cast<int>(seconds / kStep + 0.5f);
        for (int i = 0; i < steps; ++i) {
            // Starts from where the body really is, so distance lost to a wall is not made up
            // later.
            body.MovePosition(body.position() + velocity * kStep);
            StepPhysics();
        }
    }
};

// At speed 30 a step covers 0.6, thirty times the thinnest wall, so a test of the end position
// alone could miss the wall.
TEST_F(RigidbodyTest, WalkerDrivenIntoAWallStopsAtItAtAnySpeed) {
    const struct {
        float speed;
        float thickness;
    } cases[] = {{1.f, 0.2f}, {6.f, 0.2f}, {6.f, 0.02f}, {30.f, 0.02f}};
    for (const auto& c : cases) {
        SCOPED_TRACE("speed " + std::to_string(c.speed) + " wall " + std::to_string(c.thickness));
        eng::BoxCollider& wall = Box("Wall", {0, 1, 3}, {6, 3, c.thickness});
        eng::Rigidbody& walker = Walker("Player", {0, 1, 0});
        Walk(walker, {0, 0, c.speed}, 4.f);
        // For thickness 0.2 the face is at 2.9, so a walker of radius 0.3 must stop at about 2.6.
        const float face = 3.f - c.thickness * 0.5f;
        EXPECT_LE(walker.position().z, face - 0.3f + 1e-3f);
        EXPECT_GT(walker.position().z, face - 0.3f - 0.02f);
        EXPECT_TRUE(walker.WasBlocked());
        EXPECT_NEAR(walker.position().x, 0.f, 1e-4f);
        // Both go before the next case, or the next walker would start on top of this one with an
        // old wall still in its way.
        eng::World::Current().DestroyImmediate(walker.gameObject());
        eng::World::Current().DestroyImmediate(wall.gameObject());
    }
}

TEST_F(RigidbodyTest, WalkerSlidesAlongAWallItMeetsAtAnAngle) {
    Box("Wall", {0, 1, 3}, {20, 3, 0.2f});
    eng::Rigidbody& walker = Walker("Player", {0, 1, 0});
    // Unhindered, this would end at x = 6 and z = 6; the wall holds z to 2.6.
    Walk(walker, glm::vec3(6.f, 0, 6.f), 1.f);
    EXPECT_LE(walker.position().z, 2.9f - 0.3f + 1e-3f);
    // The blocked part of the move is lost; the part along the wall is kept.
    EXPECT_NEAR(walker.position().x, 6.f, 0.05f);
}

TEST_F(RigidbodyTest, WalkerStandingOnAFloorWithGravityWalksAndNeverSinks) {
    Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
    Box("Table", {0, 0.4f, 4}, {2, 0.8f, 1});
    eng::Rigidbody& walker = Walker("Player", {0, 0.9f, 0});
    walker.useGravity = true;
    StepPhysics(10);
    EXPECT_NEAR(walker.position().y, 0.9f, 0.02f);
    Walk(walker, {0, 0, 6.f}, 1.5f);
    EXPECT_NEAR(walker.position().y, 0.9f, 0.02f);
    EXPECT_LE(walker.position().z, 3.5f - 0.3f + 1e-3f);
    // No ray along the walk finds the player inside the table.
    EXPECT_TRUE(eng::Physics::OverlapPoint(walker.position() + glm::vec3(0, 0, 0.31f)).size() <= 1u);
}

TEST_F(RigidbodyTest, WalkerSpawnedInsideFurnitureIsPushedOut) {
    Box("Crate", {0, 1, 0.2f}, {1, 2, 1});
    eng::Rigidbody& walker = Walker("Player", {0, 1, 0.9f});
    // Asks for no movement, so the shift comes from resolving the overlap: the crate reaches to z
    // = 0.7 and the capsule back to 0.6.
    walker.MovePosition(walker.position());
    StepPhysics();
    EXPECT_GE(walker.position().z, 0.7f + 0.3f - 0.01f);
}

TEST_F(RigidbodyTest, KinematicBodyGoesExactlyWhereItIsSentThroughWalls) {
    Box("Wall", {0, 1, 3}, {6, 3, 0.2f});
    eng::GameObject& go = Object("Ghost", {0, 1, 0});
    go.AddComponent<eng::SphereCollider>().radius = 0.3f;
    auto& rb = go.AddComponent<eng::Rigidbody>();
    rb.isKinematic = true;
    // Six units in a single step, with the wall at z = 3 in between.
    rb.MovePosition({0, 1, 6});
    rb.MoveRotation(eng::Transform::Euler({0, 90, 0}));
    StepPhysics();
    EXPECT_NEAR(glm::length(go.transform().position() - glm::vec3(0, 1, 6)), 0.f, 1e-5f);
    EXPECT_NEAR(go.transform().eulerAngles().y, 90.f, 1e-3f);
}

TEST_F(RigidbodyTest, DynamicBodyFallsOntoTheFloorAndRests) {
    Box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    eng::GameObject& go = Object("Crate", {0, 3, 0});
    go.AddComponent<eng::BoxCollider>().size = glm::vec3(0.5f);
    auto& rb = go.AddComponent<eng::Rigidbody>();
    StepPhysics(10);
    EXPECT_LT(go.transform().position().y, 3.f);
    EXPECT_LT(rb.velocity().y, 0.f);
    StepPhysics(150);
    // Half of the 0.5 cube above the floor top at y = 0.
    EXPECT_NEAR(go.transform().position().y, 0.25f, 0.03f);
    EXPECT_NEAR(rb.velocity().y, 0.f, 0.05f);
}

TEST_F(RigidbodyTest, MovingADynamicBodysTransformTeleportsIt) {
    eng::GameObject& go = Object("Crate", {0, 0, 0});
    go.AddComponent<eng::BoxCollider>();
    auto& rb = go.AddComponent<eng::Rigidbody>();
    rb.useGravity = false;
    StepPhysics();
    go.transform().SetPosition({5, 0, 0});
    StepPhysics();
    EXPECT_NEAR(go.transform().position().x, 5.f, 1e-4f);
    rb.SetVelocity({1, 0, 0});
    // One second at speed 1, counted from the new place: 5 + 1 = 6.
    StepPhysics(50);
    EXPECT_NEAR(go.transform().position().x, 6.f, 0.02f);
}

TEST_F(RigidbodyTest, IgnoredLayersPassThroughEachOther) {
    eng::BoxCollider& wall = Box("Glass", {0, 1, 3}, {6, 3, 0.2f}, 5);
    (void)wall;
    eng::Rigidbody& walker = Walker("Player", {0, 1, 0});
    walker.gameObject().SetLayer(6);
    eng::Physics::IgnoreLayerCollision(5, 6);
    // Set as (5, 6) and read as (6, 5): the order of the pair does not matter.
    EXPECT_TRUE(eng::Physics::GetIgnoreLayerCollision(6, 5));
    Walk(walker, {0, 0, 6.f}, 1.f);
    EXPECT_NEAR(walker.position().z, 6.f, 1e-3f);
}

}  // namespace

/*
 * Loads game objects from JSON text and checks that the physics components come out with the
 * written values and then work. Parsed JSON goes through BuildTemplate to a template and from
 * there through Instantiate to a live copy, on which the queries and steps run. The template by
 * itself adds nothing to physics queries, so the copy has to be made first. The second test feeds
 * in a wrong field type and reads the error log instead.
 */
#include <gtest/gtest.h>

#include "engine/assets/PrefabLoader.h"
#include "engine/core/Instantiate.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace {

// A door and a pick-up zone as a house file writes them.
const char* kDoorway = R"({"root": {"id": 1, "name": "Doorway", "children": [
  {"id": 2, "name": "Leaf", "position": [0, 1, 0], "layer": 9, "components": [
     {"type": "BoxCollider", "fields": {"center": [0.5, 0, 0], "size": [1, 2, 0.05]}},
     {"type": "Rigidbody", "fields": {"mass": 10, "useGravity": false}},
     {"type": "HingeJoint", "fields": {"useSpring": true, "spring": {"spring": 50, "damper": 20, "targetPosition": 45},
                                       "useLimits": true, "limits": {"min": -90, "max": 90}}}]},
  {"id": 3, "name": "Zone", "position": [3, 0, 0], "components": [
     {"type": "SphereCollider", "fields": {"isTrigger": true, "radius": 0.75, "center": [0, 0.5, 0]}}]},
  {"id": 4, "name": "Post", "position": [-2, 0, 0], "components": [
     {"type": "CapsuleCollider", "fields": {"radius": 0.2, "height": 3, "direction": 1}}]},
  {"id": 5, "name": "Ramp", "components": [
     {"type": "MeshCollider", "fields": {"vertices": [[0, 0, 5], [1, 0, 5], [0, 1, 5]], "triangles": [0, 2, 1]}}]}
]}})";

class AuthoredPhysicsTest : public PhysicsFixture {};

TEST_F(AuthoredPhysicsTest, HouseFilesDescribeCollidersBodiesAndHinges) {
    eng::GameObject* prefab = eng::PrefabLoader::BuildTemplate(nlohmann::json::parse(kDoorway), "Doorway.json");
    ASSERT_NE(prefab, nullptr);
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
    // A template is never awoken: nothing of it is in the physics world.
    EXPECT_TRUE(eng::Physics::OverlapPoint({3, 0.5f, 0}).empty());

    eng::GameObject& copy = eng::Instantiate(*prefab);
    eng::Transform* zone = copy.transform().Find("Zone");
    ASSERT_NE(zone, nullptr);
    auto* sphere = zone->gameObject().GetComponent<eng::SphereCollider>();
    ASSERT_NE(sphere, nullptr);
    EXPECT_TRUE(sphere->isTrigger);
    // Zone sits at (3, 0, 0) and its sphere is offset by 0.5 on y, so the point is the exact
    // centre. The same point gave an empty result while just the template existed.
    EXPECT_EQ(eng::Physics::OverlapPoint({3, 0.5f, 0}), std::vector<eng::Collider*>{sphere});

    auto* post = copy.transform().Find("Post")->gameObject().GetComponent<eng::CapsuleCollider>();
    ASSERT_NE(post, nullptr);
    EXPECT_FLOAT_EQ(post->height, 3.f);
    // The height of 3 includes the round ends; adding the 0.2 radius at both ends would give 3.4.
    EXPECT_NEAR(post->bounds().size().y, 3.f, 1e-5f);

    eng::RaycastHit hit;
    // The ray starts inside the closed leaf, which spans z from -0.025 to 0.025, and a collider is
    // not hit from within, so the ramp at z = 5 is the first hit. Its winding 0, 2, 1 faces -Z,
    // towards the ray.
    ASSERT_TRUE(eng::Physics::Raycast({0.2f, 0.2f, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Ramp");

    auto* hinge = copy.transform().Find("Leaf")->gameObject().GetComponent<eng::HingeJoint>();
    ASSERT_NE(hinge, nullptr);
    EXPECT_FLOAT_EQ(hinge->spring.targetPosition, 45.f);
    StepPhysics(150);
    EXPECT_NEAR(hinge->angle(), 45.f, 3.f);
    // At 45 degrees the leaf runs from the hinge towards -Z, so at x = 0.2 the ray meets it near z
    // = -0.2.
    EXPECT_TRUE(eng::Physics::Raycast({0.2f, 1, -3}, {0, 0, 1}, hit, 10.f, eng::LayerMask::Of({9})));
}

TEST_F(AuthoredPhysicsTest, WrongFieldTypesAreReportedWithThePath) {
    const char* bad = R"({"root": {"id": 1, "name": "Bad", "components": [
        {"type": "BoxCollider", "fields": {"size": "big"}}]}})";
    // A bad field does not fail the load: the object is still built, and the error names the path
    // passed here.
    eng::GameObject* prefab = eng::PrefabLoader::BuildTemplate(nlohmann::json::parse(bad), "Bad.json");
    ASSERT_NE(prefab, nullptr);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Bad.json"));
    // The collider keeps its default size.
    EXPECT_EQ(prefab->GetComponent<eng::BoxCollider>()->size, glm::vec3(1.f));
}

}  // namespace

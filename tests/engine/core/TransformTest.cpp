/*
 * Checks the transform's rotation maths, its parenting rules, object search by component type and
 * the change count. The maths test needs no world; the others build objects in the TestWorld
 * fixture. Expected poses are worked out by hand and compared within a small tolerance, as they
 * pass through quaternions and lose some precision.
 */
#include <gtest/gtest.h>

#include <glm/gtx/string_cast.hpp>

#include <functional>
#include <vector>

#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

using testing_support::TestWorld;

namespace {
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps) << glm::to_string(a) << " vs " << glm::to_string(b);
    EXPECT_NEAR(a.y, b.y, eps) << glm::to_string(a) << " vs " << glm::to_string(b);
    EXPECT_NEAR(a.z, b.z, eps) << glm::to_string(a) << " vs " << glm::to_string(b);
}
}  // namespace

TEST(TransformMaths, EulerAnglesRoundTripAndAxes) {
    struct Case {
        glm::vec3 euler;
        // Where +Z should point after the rotation. A zero vector, written {} in the table, leaves
        // this unchecked.
        glm::vec3 forward;
    };
    const std::vector<Case> cases = {
        {{0, 0, 0}, {0, 0, 1}},     {{0, 90, 0}, {1, 0, 0}},  {{0, 270, 0}, {-1, 0, 0}},
        {{90, 0, 0}, {0, -1, 0}},  {{30, 45, 10}, {}},        {{350, 200, 5}, {}},
    };
    for (const Case& c : cases) {
        const glm::quat q = eng::Transform::Euler(c.euler);
        // Angles must come back in the form they went in: 270 and 350, not -90 and -10. At a pitch
        // of 90 yaw and roll turn about the same axis, and the expected answer puts nothing into
        // roll.
        ExpectNear(eng::Transform::ToEuler(q), c.euler);
        if (glm::length(c.forward) > 0) ExpectNear(q * glm::vec3(0, 0, 1), c.forward);
    }
}

class TransformTest : public TestWorld {};

TEST_F(TransformTest, ReparentKeepsWorldPoseOrLocalPose) {
    auto& parent = world().CreateGameObject("P").transform();
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    auto& child = world().CreateGameObject("C").transform();
    child.SetPosition({10, 0, 2});
    child.SetParent(&parent, true);
    ExpectNear(child.position(), {10, 0, 2});
    ExpectNear(child.lossyScale(), {1, 1, 1});
    // The parent's yaw of 90 turns local +X to world -Z and its scale doubles lengths, so the
    // world offset (0, 0, 2) is local (-1, 0, 0).
    ExpectNear(child.localPosition(), {-1, 0, 0});
    auto& other = world().CreateGameObject("O").transform();
    other.SetLocalPosition({0, 0, 1});
    other.SetParent(&parent, false);
    // Here the local pose is kept: (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0) and added
    // to the parent's (10, 0, 0).
    ExpectNear(other.position(), {12, 0, 0});
    EXPECT_EQ(world().ActiveScene().rootCount(), 1);
    // Without the second argument the world pose is kept, as the last check shows.
    other.SetParent(nullptr);
    EXPECT_EQ(world().ActiveScene().rootCount(), 2);
    ExpectNear(other.position(), {12, 0, 0});
}

TEST_F(TransformTest, CyclesAreRefusedAndSiblingOrderIsKept) {
    auto& a = world().CreateGameObject("A").transform();
    auto& b = world().CreateGameObject("B").transform();
    auto& c = world().CreateGameObject("C").transform();
    b.SetParent(&a);
    c.SetParent(&a);
    // b is already a child of a, so this would close a loop; a must stay a root and an error must
    // be logged.
    a.SetParent(&b);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "descendant"));
    c.SetAsFirstSibling();
    EXPECT_EQ(&a.GetChild(0), &c);
    EXPECT_EQ(b.GetSiblingIndex(), 1);
    EXPECT_EQ(a.Find("B"), &b);
    EXPECT_EQ(a.Find("Nope"), nullptr);
}

TEST_F(TransformTest, FindObjectOfTypeSearchesInactiveOnlyWhenAsked) {
    struct Marker : eng::Component {};
    auto& root = world().CreateGameObject("Root");
    auto& inner = world().CreateGameObject("Inner", nullptr, &root.transform());
    auto& marker = inner.AddComponent<Marker>();
    // Only the root is switched off. The marker's object is inactive through its parent, so the
    // search has to go by the hierarchy state.
    root.SetActive(false);
    EXPECT_EQ(eng::FindObjectOfType<Marker>(), nullptr);
    EXPECT_EQ(eng::FindObjectOfType<Marker>(true), &marker);
    root.SetActive(true);
    EXPECT_EQ(eng::FindObjectOfType<Marker>(), &marker);
}

// Caches of world placements (the physics world's) trust the change count: every way of moving a
// transform or changing its parent must raise it.
TEST_F(TransformTest, EveryPoseOrParentChangeRaisesTheChangeCount) {
    eng::Transform& other = world().CreateGameObject("Other").transform();
    struct Case {
        const char* name;
        std::function<void(eng::Transform&)> change;
    };
    // The count must rise even where the world pose is kept, since the parent changed. glm::quat
    // takes w first, so (1, 0, 0, 0) is the identity.
    const std::vector<Case> cases = {
        {"local position", [](eng::Transform& t) { t.SetLocalPosition({1, 2, 3}); }},
        {"local rotation", [](eng::Transform& t) { t.SetLocalRotation(eng::Transform::Euler({0, 30, 0})); }},
        {"local euler angles", [](eng::Transform& t) { t.SetLocalEulerAngles({10, 0, 0}); }},
        {"local scale", [](eng::Transform& t) { t.SetLocalScale({2, 2, 2}); }},
        {"world position", [](eng::Transform& t) { t.SetPosition({4, 0, 0}); }},
        {"world rotation", [](eng::Transform& t) { t.SetRotation(eng::Transform::Euler({0, 90, 0})); }},
        {"position and rotation", [](eng::Transform& t) { t.SetPositionAndRotation({1, 0, 0}, glm::quat(1, 0, 0, 0)); }},
        {"translate", [](eng::Transform& t) { t.Translate({0, 1, 0}); }},
        {"rotate locally", [](eng::Transform& t) { t.Rotate({0, 10, 0}); }},
        {"rotate in world space", [](eng::Transform& t) { t.Rotate({0, 10, 0}, true); }},
        {"look at", [](eng::Transform& t) { t.LookAt({5, 0, 5}); }},
        {"forward", [](eng::Transform& t) { t.SetForward({1, 0, 0}); }},
        {"new parent, world pose kept", [&other](eng::Transform& t) { t.SetParent(&other, true); }},
        {"new parent, local pose kept", [&other](eng::Transform& t) { t.SetParent(&other, false); }},
    };
    for (const Case& c : cases) {
        eng::Transform& t = world().CreateGameObject(c.name).transform();
        // Read after creation on a fresh object, so only the change under test can raise it.
        const uint32_t before = t.changeCount();
        c.change(t);
        EXPECT_GT(t.changeCount(), before) << c.name;
    }
}

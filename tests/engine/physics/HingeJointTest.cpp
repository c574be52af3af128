#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/HingeJoint.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace {

// A 1 m door leaf hinged on a vertical axis at the origin, the leaf reaching along +X.
class HingeJointTest : public PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        eng::GameObject& go = Object("Leaf", {0, 1, 0});
        auto& box = go.AddComponent<eng::BoxCollider>();
        box.size = {1.f, 2.f, 0.05f};
        box.center = {0.5f, 0.f, 0.f};
        auto& rb = go.AddComponent<eng::Rigidbody>();
        rb.mass = 10.f;
        rb.useGravity = false;
        hinge = &go.AddComponent<eng::HingeJoint>();
        hinge->useLimits = true;
        hinge->limits = {-100.f, 100.f};
        hinge->spring = {50.f, 20.f, 0.f};
        leaf = &go;
    }
    [[nodiscard]] float Yaw() const {
        const float y = leaf->transform().eulerAngles().y;
        return y > 180.f ? y - 360.f : y;
    }
    eng::HingeJoint* hinge = nullptr;
    eng::GameObject* leaf = nullptr;
};

TEST_F(HingeJointTest, SpringPullsToTheTargetAndLetsGoWhenSwitchedOff) {
    hinge->useSpring = true;
    hinge->spring.targetPosition = 60.f;
    StepPhysics(200);
    EXPECT_NEAR(hinge->angle(), 60.f, 3.f);
    EXPECT_NEAR(Yaw(), hinge->angle(), 0.1f);
    // The hinge pin stays put while the leaf turns.
    EXPECT_NEAR(glm::length(leaf->transform().position() - glm::vec3(0, 1, 0)), 0.f, 0.01f);

    hinge->useSpring = false;
    hinge->spring.targetPosition = 0.f;
    StepPhysics(100);
    EXPECT_NEAR(hinge->angle(), 60.f, 5.f);

    hinge->useSpring = true;
    StepPhysics(200);
    EXPECT_NEAR(hinge->angle(), 0.f, 3.f);
}

// Light leaves and strong dampers: the spring still settles the leaf on its target, never flinging
// it round ever faster.
TEST_F(HingeJointTest, ALightLeafOnAStrongSpringSettlesOnItsTarget) {
    const struct {
        float mass;
        float spring;
        float damper;
    } cases[] = {{1.f, 50.f, 10.f}, {0.2f, 50.f, 20.f}, {0.5f, 400.f, 5.f}, {10.f, 50.f, 20.f}};
    for (const auto& c : cases) {
        leaf->GetComponent<eng::Rigidbody>()->mass = c.mass;
        hinge->useSpring = true;
        hinge->spring = {c.spring, c.damper, 60.f};
        StepPhysics(300);
        EXPECT_NEAR(hinge->angle(), 60.f, 3.f) << "mass " << c.mass << " damper " << c.damper;
        EXPECT_LT(std::fabs(hinge->velocity()), 5.f) << "mass " << c.mass << " damper " << c.damper;
        hinge->spring.targetPosition = 0.f;
        StepPhysics(300);
        EXPECT_NEAR(hinge->angle(), 0.f, 3.f) << "mass " << c.mass << " damper " << c.damper;
    }
}

TEST_F(HingeJointTest, LimitsHoldAgainstTheSpring) {
    hinge->useSpring = true;
    hinge->spring.targetPosition = -150.f;
    hinge->limits = {-45.f, 45.f};
    StepPhysics(200);
    EXPECT_GE(hinge->angle(), -48.f);
    EXPECT_LE(hinge->angle(), -40.f);
}

TEST_F(HingeJointTest, WalkerPushesTheLeafOpenAndTheSpringClosesIt) {
    hinge->useSpring = true;
    eng::Rigidbody& walker = Walker("Player", {0.7f, 1, -1.5f});
    float widest = 0.f;
    float closest = 1e9f;
    for (int i = 0; i < 75; ++i) {
        walker.MovePosition(walker.position() + glm::vec3(0, 0, 2.f * kStep));
        StepPhysics();
        widest = std::min(widest, hinge->angle());
        // The walker never cuts into the leaf: its axis stays a radius (and half the leaf) away.
        const glm::vec3 edge = leaf->transform().TransformPoint({1.f, 0.f, 0.f}) - glm::vec3(0, 1, 0);
        const glm::vec2 a(0.f), b(edge.x, edge.z), p(walker.position().x, walker.position().z);
        const float s = glm::clamp(glm::dot(p - a, b - a) / glm::dot(b - a, b - a), 0.f, 1.f);
        closest = std::min(closest, glm::length(p - (a + (b - a) * s)));
    }
    EXPECT_GT(closest, 0.3f + 0.025f - 0.02f);
    // Pushed from -Z, the free edge swings towards +Z: a negative turn about +Y.
    EXPECT_LT(widest, -20.f);
    EXPECT_GT(walker.position().z, 0.f);
    // Once the walker has gone, the spring brings the leaf back.
    walker.gameObject().SetActive(false);
    StepPhysics(300);
    EXPECT_NEAR(hinge->angle(), 0.f, 3.f);
}

TEST_F(HingeJointTest, JointWithoutABodyWarnsAndDoesNothing) {
    eng::GameObject& go = Object("Loose", {5, 0, 0});
    go.AddComponent<eng::BoxCollider>();
    go.AddComponent<eng::HingeJoint>();
    StepPhysics(2);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "HingeJoint on 'Loose' needs a dynamic Rigidbody"));
}

}  // namespace

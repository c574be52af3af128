// A world at rest: once its bodies have been still for a while, steps skip the simulation (and
// move and place nothing), and anything that could set something moving wakes it again.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace {

// A floor, a crate lying on it under gravity, a door leaf on a spring, a character standing and a
// table on its own, far from each other.
class PhysicsRestTest : public PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
        crateBox = &Box("Crate", {-5, 0.25f, 0}, {0.5f, 0.5f, 0.5f});
        crate = &crateBox->gameObject().AddComponent<eng::Rigidbody>();
        eng::GameObject& leafObject = Object("Leaf", {5, 1.1f, 0});
        auto& leafBox = leafObject.AddComponent<eng::BoxCollider>();
        leafBox.size = {1.f, 2.f, 0.05f};
        leafBox.center = {0.5f, 0.f, 0.f};
        leafObject.AddComponent<eng::Rigidbody>().useGravity = false;
        hinge = &leafObject.AddComponent<eng::HingeJoint>();
        hinge->useSpring = true;
        hinge->spring = {50.f, 10.f, 30.f};
        walker = &Walker("Walker", {0, 1.f, 5});
        table = &Box("Table", {0, 0.5f, -5}, {1, 1, 1});
    }
    [[nodiscard]] static eng::PhysicsWorld& PhysicsWorld() { return *eng::PhysicsWorld::Existing(); }
    // Steps until the world rests; false when it does not within `limit` steps.
    bool SettleWithin(int limit) {
        for (int i = 0; i < limit; ++i) {
            StepPhysics();
            if (PhysicsWorld().atRest()) return true;
        }
        return false;
    }

    eng::BoxCollider* crateBox = nullptr;
    eng::Rigidbody* crate = nullptr;
    eng::HingeJoint* hinge = nullptr;
    eng::Rigidbody* walker = nullptr;
    eng::BoxCollider* table = nullptr;
};

TEST_F(PhysicsRestTest, AStillWorldRestsWithoutMovingOrPlacingAnything) {
    ASSERT_TRUE(SettleWithin(400));
    EXPECT_NEAR(hinge->angle(), 30.f, 2.f);
    const glm::vec3 crateAt = crate->position();
    const uint64_t placements = PhysicsWorld().placementsComputed();
    StepPhysics(50);
    EXPECT_TRUE(PhysicsWorld().atRest());
    EXPECT_EQ(crate->position(), crateAt);
    EXPECT_EQ(PhysicsWorld().placementsComputed(), placements);
    EXPECT_NEAR(crateAt.y, 0.25f, 0.02f) << "the crate lies on the floor";
}

// Each disturbance must wake the world at the next step and be acted on as in a world never at
// rest; in between, the world settles again.
TEST_F(PhysicsRestTest, EveryDisturbanceWakesTheWorldAndIsActedOn) {
    struct Case {
        const char* name;
        std::function<void()> disturb;
        int steps;  // after the disturbance, before the check
        std::function<bool()> actedOn;
    };
    const glm::vec3 crateHome{-5, 0.25f, 0};
    const Case cases[] = {
        {"a spring given a new target", [this] { hinge->spring.targetPosition = -30.f; }, 150,
         [this] { return std::fabs(hinge->angle() + 30.f) < 3.f; }},
        {"a body pushed", [this] { crate->AddForce({400.f, 0, 0}); }, 5,
         [this, crateHome] { return crate->position().x > crateHome.x + 0.01f; }},
        {"a body given a velocity", [this] { crate->SetVelocity({0, 0, 2.f}); }, 5,
         [this, crateHome] { return crate->position().z > crateHome.z + 0.05f; }},
        {"a body moved by game code", [this, crateHome] { crate->transform().SetPosition(crateHome + glm::vec3(0, 1, 0)); },
         10, [this, crateHome] { return crate->position().y < crateHome.y + 0.9f; }},
        {"a character walking", [this] { walker->MovePosition(walker->position() + glm::vec3(0.05f, 0, 0)); }, 1,
         [this] { return walker->position().x > 0.04f; }},
        {"a static collider moved into a body", [this] { table->transform().SetPosition({-5, 0.5f, 0.3f}); }, 10,
         [this, crateHome] { return glm::length(crate->position() - crateHome) > 0.05f; }},
        {"gravity turned upside down", [] { eng::PhysicsWorld::Existing()->SetGravity({0, 9.81f, 0}); }, 10,
         [this, crateHome] { return crate->position().y > crateHome.y + 0.1f; }},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(SettleWithin(600)) << "before " << c.name;
        c.disturb();
        StepPhysics();
        EXPECT_FALSE(PhysicsWorld().atRest()) << c.name;
        StepPhysics(c.steps - 1);
        EXPECT_TRUE(c.actedOn()) << c.name;
        // Back as it was, so the next case starts from the same world.
        eng::PhysicsWorld::Existing()->SetGravity({0, -9.81f, 0});
        crate->transform().SetPosition(crateHome);
        crate->transform().SetRotation(glm::quat(1, 0, 0, 0));
        crate->SetVelocity(glm::vec3(0));
        crate->SetAngularVelocity(glm::vec3(0));
        table->transform().SetPosition({0, 0.5f, -5});
    }
}

}  // namespace

#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace {

using Events = std::vector<std::string>;

// A static trigger zone 2 m wide at the origin and a small ball on a kinematic body that the test
// drives through it along X, 0.1 m per physics step.
class TriggerTest : public PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        zone = &Box("Zone", {0, 0, 0}, {2, 2, 2}, 0, true);
        zoneLog = &zone->gameObject().AddComponent<TriggerLog>();
        ball = &MakeBall("Ball", {-3, 0, 0});
        ballLog = &ball->gameObject().AddComponent<TriggerLog>();
    }
    eng::Rigidbody& MakeBall(const std::string& name, const glm::vec3& pos) {
        eng::SphereCollider& s = Sphere(name, pos, 0.25f);
        auto& rb = s.gameObject().AddComponent<eng::Rigidbody>();
        rb.isKinematic = true;
        return rb;
    }
    // Moves the ball one step along X; returns the events both sides heard during that step.
    void Advance(eng::Rigidbody& body, float dx = 0.1f) {
        body.MovePosition(body.position() + glm::vec3(dx, 0, 0));
        StepPhysics();
    }
    void MoveInside() {
        for (int i = 0; i < 25; ++i) Advance(*ball);
        ASSERT_EQ(zoneLog->events, (Events{"Enter:Ball", "Stay:Ball", "Stay:Ball", "Stay:Ball", "Stay:Ball",
                                           "Stay:Ball", "Stay:Ball", "Stay:Ball"}));
        zoneLog->events.clear();
        ballLog->events.clear();
    }

    eng::BoxCollider* zone = nullptr;
    TriggerLog* zoneLog = nullptr;
    eng::Rigidbody* ball = nullptr;
    TriggerLog* ballLog = nullptr;
};

TEST_F(TriggerTest, KinematicBodyMovedThroughEntersOnceStaysPerStepExitsOnce) {
    std::vector<int> enterSteps, exitSteps;
    int stays = 0;
    for (int step = 1; step <= 60; ++step) {
        const size_t before = zoneLog->events.size();
        Advance(*ball);
        for (size_t i = before; i < zoneLog->events.size(); ++i) {
            const std::string& e = zoneLog->events[i];
            if (e == "Enter:Ball") enterSteps.push_back(step);
            if (e == "Exit:Ball") exitSteps.push_back(step);
            stays += e == "Stay:Ball";
        }
    }
    // Inside while |x| < 1.25: x = -1.2 after step 18 up to x = 1.2 after step 42.
    EXPECT_EQ(enterSteps, std::vector<int>{18});
    EXPECT_EQ(exitSteps, std::vector<int>{43});
    EXPECT_EQ(stays, 42 - 18);
    // The ball's side hears the same story about the zone.
    EXPECT_EQ(ballLog->Count("Enter:Zone"), 1);
    EXPECT_EQ(ballLog->Count("Stay:Zone"), 24);
    EXPECT_EQ(ballLog->Count("Exit:Zone"), 1);
    EXPECT_NEAR(ball->position().x, 3.f, 1e-3f);
}

TEST_F(TriggerTest, DisablingTheColliderInsideExitsAtOnceOnBothSides) {
    MoveInside();
    ball->gameObject().GetComponent<eng::SphereCollider>()->SetEnabled(false);
    EXPECT_EQ(zoneLog->events, (Events{"Exit:Ball"}));
    EXPECT_EQ(ballLog->events, (Events{"Exit:Zone"}));
    StepPhysics(3);
    EXPECT_EQ(zoneLog->events.size(), 1u);
    // Enabled again while still inside: a fresh enter.
    ball->gameObject().GetComponent<eng::SphereCollider>()->SetEnabled(true);
    StepPhysics();
    EXPECT_EQ(zoneLog->events, (Events{"Exit:Ball", "Enter:Ball"}));
}

TEST_F(TriggerTest, DeactivatingTheTriggerInsideTellsTheOtherSide) {
    MoveInside();
    zone->gameObject().SetActive(false);
    EXPECT_EQ(ballLog->events, (Events{"Exit:Zone"}));
    // The zone's own object is switched off: its components hear nothing.
    EXPECT_TRUE(zoneLog->events.empty());
    StepPhysics(2);
    EXPECT_EQ(ballLog->events.size(), 1u);
}

TEST_F(TriggerTest, DestroyingTheBodyInsideExitsWhenItGoesAtTheEndOfTheFrame) {
    MoveInside();
    eng::Destroy(ball->gameObject());
    EXPECT_TRUE(zoneLog->events.empty());
    // Still there for this frame's step; gone (with its exit) by the frame's end.
    StepPhysics();
    EXPECT_EQ(zoneLog->events, (Events{"Stay:Ball", "Exit:Ball"}));
    StepPhysics(2);
    EXPECT_EQ(zoneLog->events.size(), 2u);
}

TEST_F(TriggerTest, RemovingTheBodyEndsTheContactAtTheNextStep) {
    MoveInside();
    ball->SetEnabled(false);  // now a static ball in a static zone: no contact
    StepPhysics();
    EXPECT_EQ(zoneLog->events, (Events{"Exit:Ball"}));
    // The ball stays in the world as scenery.
    eng::RaycastHit hit;
    ASSERT_TRUE(eng::Physics::Raycast({-0.5f, 5, 0}, {0, -1, 0}, hit, 10.f, eng::LayerMask::Everything(), false));
    EXPECT_EQ(hit.collider->gameObject().name(), "Ball");
    ball->SetEnabled(true);
    StepPhysics();
    EXPECT_EQ(zoneLog->events, (Events{"Exit:Ball", "Enter:Ball"}));
}

TEST_F(TriggerTest, StaticCollidersInAStaticTriggerRaiseNothing) {
    Sphere("Rock", {0, 0, 0}, 0.3f);
    StepPhysics(3);
    EXPECT_EQ(zoneLog->Count("Enter:Rock"), 0);
    EXPECT_TRUE(zoneLog->events.empty());
}

TEST_F(TriggerTest, SimultaneousEntersFollowRegistrationOrder) {
    eng::Rigidbody& second = MakeBall("Second", {-3, 0.5f, 0});
    eng::Rigidbody& third = MakeBall("Third", {-3, -0.5f, 0});
    for (int i = 0; i < 17; ++i) {
        Advance(third);
        Advance(second, 0.f);
    }
    zoneLog->events.clear();
    // Ball (registered first) was never moved; second and third enter on the same step.
    second.MovePosition({0, 0.5f, 0});
    third.MovePosition({0, -0.5f, 0});
    ball->MovePosition({0, 0, 0});
    StepPhysics();
    EXPECT_EQ(zoneLog->events, (Events{"Enter:Ball", "Enter:Second", "Enter:Third"}));
}

TEST_F(TriggerTest, WalkerWithASensorOnAChildTellsTheBodysObjectToo) {
    eng::Rigidbody& walker = Walker("Player", {0, 1, -4});
    auto& walkerLog = walker.gameObject().AddComponent<TriggerLog>();
    eng::GameObject& sensor = world().CreateGameObject("Sensor", nullptr, &walker.transform());
    sensor.transform().SetLocalPosition({0, 0, 1});
    auto& probe = sensor.AddComponent<eng::SphereCollider>();
    probe.radius = 0.2f;
    probe.isTrigger = true;
    auto& sensorLog = sensor.AddComponent<TriggerLog>();
    for (int i = 0; i < 60; ++i) {
        walker.MovePosition(walker.position() + glm::vec3(0, 0, 0.05f));
        StepPhysics();
    }
    // The walker ends at z = -1: its capsule and its sensor (1 m ahead) are both in the zone, and
    // the sensor never reports the walker's own capsule.
    EXPECT_EQ(sensorLog.Count("Enter:Zone"), 1);
    EXPECT_EQ(walkerLog.Count("Enter:Zone"), 2);  // its capsule, and its child's sensor
    EXPECT_EQ(sensorLog.Count("Enter:Player"), 0);
    EXPECT_EQ(zoneLog->Count("Enter:Player"), 1);
    EXPECT_EQ(zoneLog->Count("Enter:Sensor"), 1);
}

// A trigger that switches its own object off when entered: the exit is raised with no crash.
class SelfDisablingZone : public eng::Component {
public:
    void OnTriggerEnter(eng::Collider&) override { gameObject().SetActive(false); }
};

TEST_F(TriggerTest, CallbacksMayDisableObjectsDuringDispatch) {
    zone->gameObject().AddComponent<SelfDisablingZone>();
    for (int i = 0; i < 20; ++i) Advance(*ball);
    EXPECT_FALSE(zone->gameObject().activeSelf());
    EXPECT_EQ(ballLog->events, (Events{"Enter:Zone", "Exit:Zone"}));
}

}  // namespace

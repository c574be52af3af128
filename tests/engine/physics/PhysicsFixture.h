/*
 * Gives the physics tests a world with shorthand for placing colliders and bodies and for
 * advancing time in fixed steps, plus a component that records trigger calls as text. The helpers
 * build on Object, which places and layers a game object before a collider is added to it, and
 * they return a reference for further set-up. Tests then call StepPhysics and read transforms,
 * bodies or recorded events.
 */
#pragma once
#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/TestWorld.h"

// Writes every trigger call its object receives as "Enter:Other", "Stay:Other", "Exit:Other".
class TriggerLog : public eng::Component {
public:
    void OnTriggerEnter(eng::Collider& other) override { events.push_back("Enter:" + other.gameObject().name()); }
    void OnTriggerStay(eng::Collider& other) override { events.push_back("Stay:" + other.gameObject().name()); }
    void OnTriggerExit(eng::Collider& other) override { events.push_back("Exit:" + other.gameObject().name()); }
    // Matches the whole text, so "Enter:Player" does not count "Enter:Player2".
    [[nodiscard]] int Count(const std::string& event) const {
        int n = 0;
        for (const auto& e : events) n += e == event;
        return n;
    }
    // Kept in the order the calls arrived; nothing in this class clears it, so counts cover all
    // calls since the component was added.
    std::vector<std::string> events;
};

// A world with helpers that place colliders; physics steps are one fixed step per frame.
class PhysicsFixture : public testing_support::TestWorld {
protected:
    // Seconds per step, so 50 steps make one second.
    static constexpr float kStep = 0.02f;

    void StepPhysics(int steps = 1) { Step(steps, kStep); }

    eng::GameObject& Object(const std::string& name, const glm::vec3& pos, int layer = 0) {
        eng::GameObject& go = world().CreateGameObject(name);
        go.transform().SetPosition(pos);
        go.SetLayer(layer);
        return go;
    }
    eng::BoxCollider& Box(const std::string& name, const glm::vec3& pos, const glm::vec3& size, int layer = 0,
                          bool trigger = false) {
        eng::GameObject& go = Object(name, pos, layer);
        auto& box = go.AddComponent<eng::BoxCollider>();
        box.size = size;
        box.isTrigger = trigger;
        return box;
    }
    eng::SphereCollider& Sphere(const std::string& name, const glm::vec3& pos, float radius, int layer = 0) {
        auto& s = Object(name, pos, layer).AddComponent<eng::SphereCollider>();
        s.radius = radius;
        return s;
    }
    // An upright character capsule (feet at pos.y - height/2) on a body that walks by MovePosition.
    eng::Rigidbody& Walker(const std::string& name, const glm::vec3& pos, float radius = 0.3f,
                           float height = 1.8f) {
        // The capsule is centred on pos, so with the default height of 1.8 a y of 0.9 puts the
        // feet at 0.
        eng::GameObject& go = Object(name, pos);
        auto& capsule = go.AddComponent<eng::CapsuleCollider>();
        capsule.radius = radius;
        capsule.height = height;
        auto& rb = go.AddComponent<eng::Rigidbody>();
        // Without gravity a walker needs no floor under it; a test that wants one turns gravity
        // back on. The frozen rotation keeps contacts from tipping the capsule over.
        rb.useGravity = false;
        rb.constraints = eng::Rigidbody::FreezeRotation;
        return rb;
    }
};

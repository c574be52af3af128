// One physics step of a furnished house: 500 static colliders, 20 trigger zones, a character and
// a door on a spring. Walking: the character walks and the door swings (no budget set; watched so
// the step stays small beside a frame). At rest: nothing moves, so the step must not touch the
// furniture at all: a few microseconds.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

#include "engine/app/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

struct House {
    eng::Rigidbody* walker = nullptr;
    eng::PhysicsWorld* world = nullptr;
};

// Furniture scattered over a 20 m x 15 m floor; `clearings` keeps it off the spots where the
// character and the door stand, as in a real house (at rest, nothing touches them).
House Furnish(bool clearings) {
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> x(-10.f, 10.f), z(-7.5f, 7.5f), size(0.2f, 1.5f);
    const auto inClearing = [clearings](const glm::vec3& p) {
        return clearings && (glm::length(glm::vec2(p.x, p.z)) < 2.f || glm::length(glm::vec2(p.x - 3.5f, p.z - 3.f)) < 2.f);
    };
    for (int i = 0; i < 520;) {
        const glm::vec3 at{x(rng), 0.5f, z(rng)};
        const glm::vec3 extent{size(rng), 1.f, size(rng)};
        if (inClearing(at)) continue;
        eng::GameObject& go = eng::GameObject::Create("Thing");
        go.transform().SetPosition(at);
        auto& box = go.AddComponent<eng::BoxCollider>();
        box.size = extent;
        box.isTrigger = i >= 500;
        ++i;
    }
    eng::GameObject& player = eng::GameObject::Create("Player");
    player.transform().SetPosition({0.f, 0.9f, 0.f});
    auto& capsule = player.AddComponent<eng::CapsuleCollider>();
    capsule.radius = 0.3f;
    capsule.height = 1.8f;
    auto& rb = player.AddComponent<eng::Rigidbody>();
    rb.useGravity = false;
    rb.constraints = eng::Rigidbody::FreezeRotation;
    eng::GameObject& door = eng::GameObject::Create("Door");
    door.transform().SetPosition({3.f, 1.f, 3.f});
    auto& leaf = door.AddComponent<eng::BoxCollider>();
    leaf.size = {1.f, 2.f, 0.05f};
    leaf.center = {0.5f, 0.f, 0.f};
    door.AddComponent<eng::Rigidbody>().useGravity = false;
    auto& hinge = door.AddComponent<eng::HingeJoint>();
    hinge.useSpring = true;
    hinge.spring = {50.f, 10.f, 45.f};
    eng::PhysicsWorld* world = eng::PhysicsWorld::ForCurrentApp();
    world->Step(0.02f);
    return House{&rb, world};
}

void BM_PhysicsStepHouse(benchmark::State& state) {
    eng::Log::SetConsoleEnabled(false);
    eng::App app(eng::App::Options{});
    const House house = Furnish(false);
    float t = 0.f;
    for (auto _ : state) {
        t += 0.02f;
        house.walker->MovePosition(house.walker->position() + glm::vec3(std::cos(t), 0.f, std::sin(t)) * 0.08f);
        house.world->Step(0.02f);
    }
}

void BM_PhysicsStepHouseAtRest(benchmark::State& state) {
    eng::Log::SetConsoleEnabled(false);
    eng::App app(eng::App::Options{});
    const House house = Furnish(true);
    // Let the door settle on its spring first.
    for (int i = 0; i < 500; ++i) house.world->Step(0.02f);
    for (auto _ : state) house.world->Step(0.02f);
}

BENCHMARK(BM_PhysicsStepHouse)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStepHouseAtRest)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

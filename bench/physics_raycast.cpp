// Budget: one ray cast among 500 colliders of a furnished house, at most 2 us.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/app/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

namespace {

constexpr int kColliders = 500;

// A 20 m x 15 m house: walls, furniture boxes, round things and standing capsules, a few triggers.
void BuildHouse(std::mt19937& rng) {
    std::uniform_real_distribution<float> x(-10.f, 10.f), z(-7.5f, 7.5f), size(0.2f, 1.5f), yaw(0.f, 360.f);
    for (int i = 0; i < kColliders; ++i) {
        eng::GameObject& go = eng::GameObject::Create("Thing" + std::to_string(i));
        go.transform().SetPosition({x(rng), 0.5f, z(rng)});
        go.transform().SetEulerAngles({0.f, yaw(rng), 0.f});
        go.SetLayer(i % 8);
        switch (i % 4) {
            case 0:
            case 1: {
                auto& box = go.AddComponent<eng::BoxCollider>();
                box.size = {size(rng), 1.f, size(rng) * 0.5f};
                box.isTrigger = i % 20 == 0;
                break;
            }
            case 2: go.AddComponent<eng::SphereCollider>().radius = size(rng) * 0.4f; break;
            default: {
                auto& capsule = go.AddComponent<eng::CapsuleCollider>();
                capsule.radius = 0.3f;
                capsule.height = 1.8f;
            }
        }
    }
}

// Eye-height rays from random points in random directions, `length` long, against `mask`.
void RunRays(benchmark::State& state, eng::LayerMask mask) {
    eng::Log::SetConsoleEnabled(false);
    eng::App app(eng::App::Options{});
    std::mt19937 rng(7);
    BuildHouse(rng);
    app.Tick(0.02f);
    std::uniform_real_distribution<float> x(-10.f, 10.f), z(-7.5f, 7.5f), angle(0.f, 6.2831853f);
    std::vector<glm::vec3> origins(256), dirs(256);
    for (size_t i = 0; i < origins.size(); ++i) {
        origins[i] = {x(rng), 0.6f, z(rng)};
        const float a = angle(rng);
        dirs[i] = {std::sin(a), 0.f, std::cos(a)};
    }
    size_t i = 0;
    int hits = 0;
    const auto length = static_cast<float>(state.range(0));
    for (auto _ : state) {
        eng::RaycastHit hit;
        hits += eng::Physics::Raycast(origins[i], dirs[i], hit, length, mask);
        benchmark::DoNotOptimize(hit);
        i = (i + 1) & 255;
    }
    state.counters["hit_rate"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}

void BM_RaycastAmong500(benchmark::State& state) { RunRays(state, eng::LayerMask::Everything()); }
// Worst case: a mask that matches nothing, so no hit ever shortens the walk.
void BM_RaycastAmong500MaskedOut(benchmark::State& state) { RunRays(state, eng::LayerMask::Of({31})); }

BENCHMARK(BM_RaycastAmong500)->Arg(5)->Arg(10)->Arg(30)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_RaycastAmong500MaskedOut)->Arg(10)->Arg(30)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();

// Budgets: baking a 20 m x 15 m house with 60 obstacles (100 ms), a path query across it (50 us),
// ten agents walking it (50 us per frame).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/app/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBuilder.h"

namespace {

using eng::NavMesh;
using eng::NavMeshBuildSource;

constexpr int kObstacles = 60;

eng::NavMeshBuildSettings HouseSettings() {
    eng::NavMeshBuildSettings s;
    s.agentRadius = 0.3f;
    s.agentHeight = 1.8f;
    s.agentClimb = 0.4f;
    s.agentSlope = 45.f;
    s.cellSize = 0.1f;
    return s;
}

void Wall(std::vector<NavMeshBuildSource>& out, glm::vec2 from, glm::vec2 to) {
    const glm::vec2 mid = (from + to) * 0.5f;
    const glm::vec2 size = glm::max(glm::abs(to - from), glm::vec2(0.2f));
    out.push_back(NavMeshBuildSource::Box({mid.x, 1.25f, mid.y}, {size.x, 2.5f, size.y}, NavMesh::NotWalkableArea));
}

// Furniture on a jittered grid, kept clear of the interior walls and their doorways.
void Furniture(std::vector<NavMeshBuildSource>& out) {
    int placed = 0;
    for (int row = 0; row < 8 && placed < kObstacles; ++row) {
        for (int col = 0; col < 13 && placed < kObstacles; ++col) {
            const float x = 0.9f + col * 1.5f + 0.2f * static_cast<float>((row * 7 + col * 3) % 5) / 4.f;
            const float z = 1.f + row * 1.8f + 0.2f * static_cast<float>((row * 5 + col) % 3) / 2.f;
            if (std::abs(x - 7.f) < 0.9f || std::abs(x - 13.f) < 0.9f || std::abs(z - 7.5f) < 0.8f) continue;
            const float w = 0.5f + 0.1f * static_cast<float>((row + col) % 4);
            const float h = (col % 3 == 0) ? 0.8f : 1.8f;
            out.push_back(NavMeshBuildSource::Box({x, h * 0.5f, z}, {w, h, w}, NavMesh::NotWalkableArea));
            ++placed;
        }
    }
}

// Four rooms (two interior walls with doorways, a hall) and 60 pieces of furniture, laid out by
// formula so every run bakes the same house.
std::vector<NavMeshBuildSource> House() {
    std::vector<NavMeshBuildSource> s;
    s.push_back(NavMeshBuildSource::Box({10.f, -0.1f, 7.5f}, {20.f, 0.2f, 15.f}, NavMesh::WalkableArea));
    Wall(s, {0, 0}, {20, 0});
    Wall(s, {0, 15}, {20, 15});
    Wall(s, {0, 0}, {0, 15});
    Wall(s, {20, 0}, {20, 15});
    Wall(s, {7, 0}, {7, 6});
    Wall(s, {7, 7.5f}, {7, 15});
    Wall(s, {13, 0}, {13, 9});
    Wall(s, {13, 10.5f}, {13, 15});
    Wall(s, {13, 7.5f}, {16, 7.5f});
    Wall(s, {17.5f, 7.5f}, {20, 7.5f});
    Furniture(s);
    return s;
}

eng::App::Options Headless() {
    eng::Log::SetConsoleLevel(eng::LogLevel::Warning);
    eng::App::Options o;
    o.headless = true;
    return o;
}

void BM_BakeHouse(benchmark::State& state) {
    const auto sources = House();
    int polygons = 0;
    for (auto _ : state) {
        auto data = eng::NavMeshBuilder::Build(HouseSettings(), sources, "bench house");
        if (!data) state.SkipWithError("bake failed");
        polygons = data ? data->polygonCount() : 0;
        benchmark::DoNotOptimize(data);
    }
    state.counters["sources"] = static_cast<double>(sources.size());
    state.counters["polygons"] = polygons;
}
BENCHMARK(BM_BakeHouse)->Unit(benchmark::kMillisecond);

void BM_PathAcrossHouse(benchmark::State& state) {
    eng::App app(Headless());
    NavMesh::AddNavMeshData(eng::NavMeshBuilder::Build(HouseSettings(), House(), "bench house"));
    eng::NavMeshPath path;
    const glm::vec3 from(1.5f, 0, 1.5f), to(18.5f, 0, 13.5f);
    if (!NavMesh::CalculatePath(from, to, NavMesh::AllAreas, path) ||
        path.status != eng::NavMeshPathStatus::PathComplete)
        state.SkipWithError("no path across the house");
    for (auto _ : state) {
        NavMesh::CalculatePath(from, to, NavMesh::AllAreas, path);
        benchmark::DoNotOptimize(path.corners.data());
    }
    state.counters["corners"] = static_cast<double>(path.corners.size());
}
BENCHMARK(BM_PathAcrossHouse)->Unit(benchmark::kMicrosecond);

// One whole frame (App::Tick) of a world holding only ten agents that walk back and forth across
// the house, so the figure includes the frame's own overhead.
void BM_TenAgentsStep(benchmark::State& state) {
    eng::App app(Headless());
    NavMesh::AddNavMeshData(eng::NavMeshBuilder::Build(HouseSettings(), House(), "bench house"));
    const glm::vec3 ends[2] = {{1.5f, 0, 1.5f}, {18.5f, 0, 13.5f}};
    std::vector<eng::NavMeshAgent*> agents;
    for (int i = 0; i < 10; ++i) {
        eng::GameObject& go = app.world().CreateGameObject("Agent");
        go.transform().SetPosition(ends[i % 2] + glm::vec3(0.f, 0.f, -0.4f * static_cast<float>(i / 2)));
        auto& agent = go.AddComponent<eng::NavMeshAgent>();
        agent.stoppingDistance = 0.2f;
        if (!agent.SetDestination(ends[(i + 1) % 2])) state.SkipWithError("agent has no path");
        agents.push_back(&agent);
    }
    int frame = 0;
    double walked = 0.0;
    for (auto _ : state) {
        app.Tick(1.f / 60.f);
        ++frame;
        for (size_t i = 0; i < agents.size(); ++i) {
            walked += glm::length(agents[i]->velocity()) / 60.0;
            // Turn round at either end so they keep walking for as long as the benchmark runs.
            if (agents[i]->remainingDistance() <= agents[i]->stoppingDistance)
                agents[i]->SetDestination(ends[(i + static_cast<size_t>(frame)) % 2]);
        }
    }
    state.counters["metres_per_agent_frame"] = walked / (10.0 * std::max(frame, 1));
}
BENCHMARK(BM_TenAgentsStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// Budgets: turning a house into its nav mesh, as the house tool's bake does (1 s), building a level
// from the catalogue (copy and set-up), and one whole headless frame of a built level (50 us).
#include <benchmark/benchmark.h>

#include "engine/app/App.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshSourceCollector.h"
#include "game/core/GameComponents.h"
#include "game/play/LevelCreator.h"
#include "game/play/LevelDirectStart.h"
#include "game/play/LevelPrefab.h"

namespace {

eng::App::Options Headless() {
    eng::Log::SetConsoleLevel(eng::LogLevel::Error);
    eng::App::Options o;
    o.headless = true;
    o.assetsDir = PRANKSTER_ASSETS_DIR;
    o.registerComponents = game::RegisterGameComponents;
    return o;
}

// The largest house, with the layers and agent the house tool bakes with.
void BM_BakeGardenHouse(benchmark::State& state) {
    eng::App app(Headless());
    eng::GameObject* house = eng::Resources::Load("Levels/House_Garden");
    if (!house) return state.SkipWithError("Levels/House_Garden does not load");
    eng::GameObject& copy = eng::Instantiate(*house);
    eng::NavMeshBuildSettings settings;
    settings.agentRadius = 0.3f;
    settings.agentHeight = 1.8f;
    settings.agentClimb = 0.2f;
    settings.cellSize = 0.1f;
    for (auto _ : state) {
        const auto sources = eng::NavMeshSourceCollector::HouseSources(copy.transform(), eng::LayerMask::Of({0}),
                                                                       eng::LayerMask::Of({13}));
        benchmark::DoNotOptimize(eng::NavMeshBuilder::Build(settings, sources, "garden"));
    }
}
BENCHMARK(BM_BakeGardenHouse)->Unit(benchmark::kMillisecond);

// Copy of the garden house from the catalogue, Init for level 3 and the creator's announcement.
void BM_CreateLevel(benchmark::State& state) {
    eng::App app(Headless());
    game::LevelCreator& creator = game::LevelDirectStart::Build(3);
    app.Tick(1.f / 60.f);
    for (auto _ : state) {
        game::LevelPrefab* level = creator.CreatLevel(3);
        state.PauseTiming();
        if (level) eng::Destroy(level->gameObject());
        app.Tick(1.f / 60.f);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateLevel)->Unit(benchmark::kMillisecond);

// One App::Tick of level 3 with everything the level builds (house, enemy, player, items, hub,
// game manager); no drawing.
void BM_LevelFrame(benchmark::State& state) {
    eng::App app(Headless());
    (void)game::LevelDirectStart::Build(3);
    for (int i = 0; i < 10; ++i) app.Tick(1.f / 60.f);
    for (auto _ : state) app.Tick(1.f / 60.f);
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

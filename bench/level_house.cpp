// Budgets: turning a house into its nav mesh, as the house tool's bake does (1 s), building a level
// from the catalogue (copy and set-up), and one whole headless frame of a built level (50 us).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "engine/app/App.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshSourceCollector.h"
#include "game/core/GameComponents.h"
#include "game/play/LevelCreator.h"
#include "game/data/DataPersistent.h"
#include "game/play/GameScene.h"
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

// A save folder of its own, so the run neither reads nor changes the player's.
std::string FreshDataDir() {
    const auto dir = std::filesystem::temp_directory_path() / ("prankster-bench-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

// The game scene at level 3 as `prankster --level 3` starts it (the run's managers, the player's
// data, the scene and its level creator), stepped until the creator is there.
game::LevelCreator* StartLevel3(eng::App& app) {
    game::DataPersistent::SetPersistentDataPath(FreshDataDir());
    game::GameScene::LoadAtLevel(3);
    for (int i = 0; i < 600; ++i) {
        app.Tick(1.f / 60.f);
        if (game::LevelCreator* creator = eng::FindObjectOfType<game::LevelCreator>(true);
            creator && eng::SceneManager::GetActiveScene().name() == "GameScene")
            return creator;
    }
    return nullptr;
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
    game::LevelCreator* creator = StartLevel3(app);
    if (!creator) return state.SkipWithError("the game scene does not start at level 3");
    app.Tick(1.f / 60.f);
    for (auto _ : state) {
        game::LevelPrefab* level = creator->CreatLevel(3);
        state.PauseTiming();
        if (level) eng::Destroy(level->gameObject());
        app.Tick(1.f / 60.f);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateLevel)->Unit(benchmark::kMillisecond);

// One App::Tick of level 3 in the game scene with everything the level builds (house, enemy,
// player, items, hub, game manager) and the level's interface; no drawing.
void BM_LevelFrame(benchmark::State& state) {
    eng::App app(Headless());
    if (!StartLevel3(app)) return state.SkipWithError("the game scene does not start at level 3");
    for (int i = 0; i < 10; ++i) app.Tick(1.f / 60.f);
    for (auto _ : state) app.Tick(1.f / 60.f);
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// Frames per second of the first level's whole house with its HUD, drawn offscreen at 1280x720 by
// the game's own loop (tick, draw, swap, at most two frames in flight), with the shadows off, as
// blobs and through the shadow map. The budget is 120 frames a second on two cores of software
// rasterising:
//   LP_NUM_THREADS=2 taskset -c 0,1 ./bench_house_frame
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "engine/app/App.h"
#include "engine/app/GameWindow.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameComponents.h"
#include "game/play/GameScene.h"
#include "game/services/AdsManager.h"
#include "game/services/FacebookManager.h"
#include "game/services/FirebaseManager.h"
#include "game/services/ServicesConfig.h"
#include "ProcessCpu.h"

namespace {

void HouseFrames(benchmark::State& state, eng::ShadowSetting shadows) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    eng::Log::SetConsoleLevel(eng::LogLevel::Error);
    char folder[] = "/tmp/prankster-bench-XXXXXX";
    if (!mkdtemp(folder)) {
        state.SkipWithError("no save folder");
        return;
    }
    eng::App::Options options;
    options.headless = true;  // no sound device: the benchmark measures drawing
    options.assetsDir = PRANKSTER_ASSETS_DIR;
    options.dataDir = folder;
    options.registerComponents = game::RegisterGameComponents;
    eng::App app(options);
    eng::Screen::SetSize(1280, 720);
    {
        eng::GameWindow window(app);
        if (!window.Open(eng::Window::Options{"bench", 1280, 720, false})) {
            state.SkipWithError("no offscreen GL context");
            return;
        }
        window.renderer()->SetShadows(shadows);
        // Offline services, as a recorded run has them.
        const game::ServicesConfig services{};
        game::FirebaseManager::Spawn(services);
        game::AdsManager::Spawn(services);
        game::FacebookManager::Spawn(services);
        game::GameScene::LoadAtLevel(1);
        // The level is built and the camera has settled on the player.
        for (int i = 0; i < 180; ++i) window.Frame(1.f / 60.f);
        glFinish();
        const double cpuBefore = ProcessCpuSeconds();
        const auto started = std::chrono::steady_clock::now();
        for (auto _ : state) window.Frame(1.f / 60.f);
        glFinish();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        state.counters["fps"] = static_cast<double>(state.iterations()) / std::max(seconds, 1e-9);
        state.counters["cpu_ms_per_frame"] =
            (ProcessCpuSeconds() - cpuBefore) * 1000.0 / static_cast<double>(std::max<int64_t>(1, state.iterations()));
        state.counters["draws"] = window.renderer()->drawCallsLastFrame();
        state.counters["ui_batches"] = static_cast<double>(eng::UiSystem::DrawList().commands.size());
        state.counters["map_drawn"] = window.renderer()->shadowsLastFrame() == eng::ShadowSetting::Map;
    }
    std::filesystem::remove_all(folder);
}

}  // namespace

int main(int argc, char** argv) {
    const std::pair<const char*, eng::ShadowSetting> runs[] = {{"HouseFrame/NoShadows", eng::ShadowSetting::Off},
                                                               {"HouseFrame/BlobShadows", eng::ShadowSetting::Blobs},
                                                               {"HouseFrame/ShadowMap", eng::ShadowSetting::Map},
                                                               {"HouseFrame/AutoShadows", eng::ShadowSetting::Auto}};
    for (const auto& [name, setting] : runs)
        benchmark::RegisterBenchmark(name, HouseFrames, setting)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

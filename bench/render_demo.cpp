// Frames per second of `prankster --demo render` and `--demo ui` drawn offscreen at 1280x720: game
// tick, draw and swap, as the game's loop runs them, with at most two frames in flight (and, in the
// "Finished" runs, waiting for the driver to finish each frame before the next starts). Also the
// process's peak resident memory, which the frame limit keeps flat. Run it pinned to two cores:
//   taskset -c 0,1 ./bench_render_demo
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "engine/app/App.h"
#include "engine/app/GameWindow.h"
#include "engine/app/demos/RenderDemo.h"
#include "engine/app/demos/UiDemo.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/ui/UiSystem.h"
#include "ProcessCpu.h"

namespace {

// The most memory the process has held in RAM so far.
double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// How a frame ends. The game's own loop only swaps, so the driver rasterises up to two frames while
// the next one's game work and draw calls are made; finishing every frame measures the frame's
// whole latency with nothing overlapped.
enum class FrameEnd { Swap, Finish };

void DemoFrames(benchmark::State& state, void (*build)(eng::App&), FrameEnd end) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    eng::Log::SetConsoleLevel(eng::LogLevel::Warning);
    eng::App::Options options;
    options.headless = true;  // no sound device: the benchmark measures drawing
    options.assetsDir = PRANKSTER_ASSETS_DIR;
    eng::App app(options);
    eng::Screen::SetSize(1280, 720);
    {
        eng::GameWindow window(app);
        if (!window.Open(eng::Window::Options{"bench", 1280, 720, false})) {
            state.SkipWithError("no offscreen GL context");
            return;
        }
        build(app);
        for (int i = 0; i < 30; ++i) window.Frame(1.f / 60.f);
        glFinish();
        const double cpuBefore = ProcessCpuSeconds();
        const auto started = std::chrono::steady_clock::now();
        for (auto _ : state) {
            window.Frame(1.f / 60.f);
            if (end == FrameEnd::Finish) glFinish();
        }
        // Frames still queued in the driver count: the rate is taken once all of them are drawn.
        glFinish();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        state.counters["fps"] = static_cast<double>(state.iterations()) / std::max(seconds, 1e-9);
        // On a loaded machine the frame rate reads low; the CPU cost per frame does not. Two free
        // cores give at most 2 / cpu_ms_per_frame frames per millisecond.
        state.counters["cpu_ms_per_frame"] =
            (ProcessCpuSeconds() - cpuBefore) * 1000.0 / static_cast<double>(std::max<int64_t>(1, state.iterations()));
        state.counters["draws"] = window.renderer()->drawCallsLastFrame();
        state.counters["ui_batches"] = static_cast<double>(eng::UiSystem::DrawList().commands.size());
        state.counters["frames_in_flight_limit"] = window.window().frameFences()->limit();
        state.counters["peak_rss_mb"] = PeakResidentMegabytes();
    }
}

void BM_RenderDemoFrame(benchmark::State& state) { DemoFrames(state, &eng::RenderDemo::Build, FrameEnd::Swap); }
void BM_UiDemoFrame(benchmark::State& state) { DemoFrames(state, &eng::UiDemo::Build, FrameEnd::Swap); }
void BM_RenderDemoFrameFinished(benchmark::State& state) {
    DemoFrames(state, &eng::RenderDemo::Build, FrameEnd::Finish);
}
void BM_UiDemoFrameFinished(benchmark::State& state) { DemoFrames(state, &eng::UiDemo::Build, FrameEnd::Finish); }

}  // namespace

BENCHMARK(BM_RenderDemoFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_UiDemoFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_RenderDemoFrameFinished)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_UiDemoFrameFinished)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

BENCHMARK_MAIN();

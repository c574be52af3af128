// Frames per second of `prankster --demo render` and `--demo ui` drawn offscreen at 1280x720: the
// whole frame (game tick, draw, swap, and waiting for the GPU to finish). Run it pinned to two cores:
//   taskset -c 0,1 ./bench_render_demo
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <sys/resource.h>

#include <cstdlib>

#include "engine/app/App.h"
#include "engine/app/GameWindow.h"
#include "engine/app/demos/RenderDemo.h"
#include "engine/app/demos/UiDemo.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/ui/UiSystem.h"

namespace {

// CPU seconds used by every thread of the process (the GL driver rasterises on its own threads).
double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void DemoFrames(benchmark::State& state, void (*build)(eng::App&)) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    eng::Log::SetConsoleLevel(eng::LogLevel::Warning);
    eng::Screen::SetSize(1280, 720);
    eng::App::Options options;
    options.headless = true;  // no sound device: the benchmark measures drawing
    options.assetsDir = PRANKSTER_ASSETS_DIR;
    eng::App app(options);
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
        for (auto _ : state) {
            window.Frame(1.f / 60.f);
            glFinish();
        }
        state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
        // On a loaded machine the frame rate reads low; the CPU cost per frame does not. Two free
        // cores give at most 2 / cpu_ms_per_frame frames per millisecond.
        state.counters["cpu_ms_per_frame"] =
            (ProcessCpuSeconds() - cpuBefore) * 1000.0 / static_cast<double>(std::max<int64_t>(1, state.iterations()));
        state.counters["draws"] = window.renderer()->drawCallsLastFrame();
        state.counters["ui_batches"] = static_cast<double>(eng::UiSystem::DrawList().commands.size());
    }
}

void BM_RenderDemoFrame(benchmark::State& state) { DemoFrames(state, &eng::RenderDemo::Build); }
void BM_UiDemoFrame(benchmark::State& state) { DemoFrames(state, &eng::UiDemo::Build); }

}  // namespace

BENCHMARK(BM_RenderDemoFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_UiDemoFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

BENCHMARK_MAIN();

// Budget: 1,000 characters each cycling three looping tasks whose bodies wait one frame must cost
// at most 0.5 ms per frame in all (the machines' share of a frame, routines and state changes).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/characters/BaseStateMachine.h"
#include "game/characters/Task.h"
#include "game/core/GameComponents.h"

namespace {

eng::App::Options Headless() {
    eng::Log::SetConsoleLevel(eng::LogLevel::Warning);
    eng::App::Options o;
    o.headless = true;
    o.registerComponents = game::RegisterGameComponents;
    return o;
}

// One frame of all machines: every machine is somewhere in its start / body / done cycle, so a
// frame mixes state changes (new pipelines) with plain body steps.
void BM_TaskMachines(benchmark::State& state) {
    eng::App app(Headless());
    const int count = static_cast<int>(state.range(0));
    int64_t starts = 0;
    for (int i = 0; i < count; ++i) {
        auto& machine = app.world().CreateGameObject("character").AddComponent<game::BaseStateMachine>();
        machine.OnTaskStart.AddListener([&starts](const game::BaseStateMachine::TaskPtr&) { ++starts; });
        machine.Init({std::make_shared<game::Task>(), std::make_shared<game::Task>(), std::make_shared<game::Task>()});
        machine.Run();
        // Spread the machines over the four frames of a task's cycle, as characters started at
        // different times would be.
        if (i % 4 == 3) app.Tick(1.f / 60.f);
    }
    for (int i = 0; i < 12; ++i) app.Tick(1.f / 60.f);
    starts = 0;
    for (auto _ : state) app.Tick(1.f / 60.f);
    state.counters["machines"] = count;
    // A task starts every fourth frame per machine: about count / 4 per frame shows they all cycle.
    state.counters["starts_per_frame"] = static_cast<double>(starts) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TaskMachines)->Arg(1000)->Unit(benchmark::kMillisecond);

// The same frame with the machines idle (never run): what the frame costs without them.
void BM_IdleMachines(benchmark::State& state) {
    eng::App app(Headless());
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) app.world().CreateGameObject("character").AddComponent<game::BaseStateMachine>();
    app.Tick(1.f / 60.f);
    for (auto _ : state) app.Tick(1.f / 60.f);
}
BENCHMARK(BM_IdleMachines)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

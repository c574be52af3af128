// Budgets: resuming a routine that waits one frame, and copying a 200-object prefab.
#include <benchmark/benchmark.h>

#include "engine/app/App.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/routine/RoutineScheduler.h"

namespace {

// Empty on purpose: StartRoutine needs a component to own the routines.
class Host : public eng::Component {};

// Mixes plain values, a string and an object reference, so a copy has more than one kind of field
// to handle.
class Payload : public eng::Component {
public:
    float speed = 1.f;
    int count = 0;
    std::string label = "payload";
    eng::Ref<eng::GameObject> partner;
};

void RegisterPayload(eng::ComponentRegistry& registry) {
    registry.Register<Payload>("BenchPayload", [](auto& f) {
        f.Field("speed", &Payload::speed).Field("count", &Payload::count).Field("label", &Payload::label).Field(
            "partner", &Payload::partner);
    });
}

// Never finishes, so the number of waiting routines stays the same in every iteration.
eng::Routine EveryFrame() {
    for (;;) co_yield nullptr;
}

eng::App::Options Headless() {
    eng::Log::SetConsoleLevel(eng::LogLevel::Warning);
    eng::App::Options o;
    o.headless = true;
    return o;
}

// Per resumed routine: one frame with 100,000 routines waiting a frame each, divided by their count.
void BM_RoutineResume(benchmark::State& state) {
    eng::App app(Headless());
    const int count = static_cast<int>(state.range(0));
    auto& host = app.world().CreateGameObject("host").AddComponent<Host>();
    for (int i = 0; i < count; ++i) eng::StartRoutine(host, EveryFrame());
    // One full frame before timing, so the routines' first run is not part of the measurement.
    app.Tick(1.f / 60.f);
    for (auto _ : state) {
        // Advances the clock and ticks the scheduler directly instead of calling App::Tick, which
        // leaves the rest of a frame out of the figure.
        eng::Time::BeginFrame(1.f / 60.f);
        app.routines().Tick();
    }
    state.SetItemsProcessed(state.iterations() * count);
    // The inverted rate is time / (iterations * count), in seconds: 2 ms per iteration over
    // 100,000 routines gives 2e-8, or 20 ns.
    state.counters["ns_per_routine"] =
        benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
}
BENCHMARK(BM_RoutineResume)->Arg(100000)->Unit(benchmark::kMillisecond);

// A 200-object tree (a root with 20 branches of 9 leaves, each with a payload referencing its
// neighbour), copied and destroyed each iteration.
void BM_InstantiatePrefab(benchmark::State& state) {
    eng::App::Options options = Headless();
    options.registerComponents = RegisterPayload;
    eng::App app(options);
    eng::World& world = app.world();
    eng::GameObject& root = world.CreateTemplate("Prefab");
    eng::GameObject* previous = &root;
    int made = 1;
    for (int b = 0; b < 20; ++b) {
        eng::GameObject& branch = world.CreateGameObject("branch", nullptr, &root.transform());
        ++made;
        // The cap counts the root and branches too. After 19 full branches made is 1 + 19 * 10 =
        // 191, the last branch makes it 192, and only 8 more leaves fit before 200.
        for (int l = 0; l < 9 && made < 200; ++l, ++made) {
            eng::GameObject& leaf = world.CreateGameObject("leaf", nullptr, &branch.transform());
            // The first leaf points at the root and each later one at the leaf before it, so
            // references also cross from branch to branch.
            leaf.AddComponent<Payload>().partner = eng::Ref<eng::GameObject>(previous);
            previous = &leaf;
        }
    }
    for (auto _ : state) {
        eng::GameObject& copy = eng::Instantiate(root);
        benchmark::DoNotOptimize(&copy);
        // Destroying the copy is untimed, and doing it at once keeps copies from piling up in the
        // world between iterations.
        state.PauseTiming();
        world.DestroyImmediate(copy);
        state.ResumeTiming();
    }
    state.counters["objects"] = made;
}
BENCHMARK(BM_InstantiatePrefab)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

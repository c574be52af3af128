#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/EngineServices.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/World.h"
#include "engine/routine/RoutineScheduler.h"

namespace eng {

// Owns the World and the routine scheduler and runs frames. One App::Tick is, in this order:
//  1. input (FramePhase::Input): the window's event pump, then the input state takes in the frame's
//     events (Input::BeginFrame), then the other input hooks
//  2. finished scene loads (SceneManager::ProcessLoads)
//  3. Start of components before their first update (Awake/OnEnable already ran when they came alive)
//  4. fixed steps: scaled time is accumulated and consumed in steps of Time::fixedDeltaTime (at most
//     Time::maximumDeltaTime of it per frame); each step runs FixedUpdate, then the physics step and
//     its trigger callbacks (FramePhase::PhysicsStep)
//  5. Update
//  6. routines (RoutineScheduler::Tick)
//  7. LateUpdate
//  8. tweens (FramePhase::Tweens)
//  9. animators and particles (FramePhase::Animation; particle systems advance first)
// 10. render (FramePhase::Render): the interface's layout and draw list, then, in a windowed run
//     only, the cameras and the interface are drawn (a windowless run makes no GL call at all)
// 11. deferred destruction (World::FlushDestroyed), then FramePhase::EndOfFrame
//
// The App is the composition root: it owns one EngineServices, the state of every engine library
// for this run (time, random, scenes, assets, platform, input, render values, physics and nav
// worlds, audio, tweens, animation caches, the interface's frame). Each library keeps its own state
// struct in its own folder and reaches it through EngineServices::Current(), a pointer in the core
// that the App sets; so the facades game code calls (Time, Random, Input, Tweens, Audio...) are thin
// views over the current App, and no library below needs to include this one. The App builds the
// slots it initialises in layer order (core, routine, assets, platform, audio) and the others are
// made on first use; they are destroyed newest first, after the world and routines have gone.
// Destroying the App is the only reset: a new App starts from fresh state, and two Apps alive at
// once never see each other's. The newest App is current; Tick and the destructor make their own
// App current for their duration, and MakeCurrent switches between live Apps by hand (tests); when
// the current App ends, the newest remaining one becomes current.
// Before anything else it registers the component types into its own registry (a services slot):
// every engine library's, in layer order, then the program's own (Options::registerComponents; the
// engine never includes the game).
// Process-wide on purpose, outside any App: the log (its sinks and captures), the layer names (a
// declaration of the program, not state of a run), and the object handle table (a handle from an
// ended App must never resolve to an object of a later one).
class App {
public:
    struct Options {
        bool headless = true;
        float fixedFrameDelta = 1.f / 60.f;  // frame length of the windowless fixed-step mode
        uint32_t seed = 12345u;
        // Where in a physics step the clock starts, as a share of the step in [0, 1). On a device the
        // first frame falls anywhere in one; a fixed-step run starts where it is told, so that runs
        // can meet each of the ways frames and physics steps interleave.
        double fixedStepPhase = 0.0;
        std::string assetsDir;
        std::string dataDir;
        // Registers the component types the program adds above the engine (the game passes
        // game::RegisterGameComponents); empty: engine types only.
        std::function<void(ComponentRegistry&)> registerComponents;
    };

    explicit App(Options options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    [[nodiscard]] static App* CurrentOrNull();
    [[nodiscard]] static App& Current();
    // Makes this App's services the ones the facades act on.
    void MakeCurrent();

    [[nodiscard]] World& world() { return *worldPtr; }
    [[nodiscard]] RoutineScheduler& routines() { return *scheduler; }
    [[nodiscard]] const Options& options() const { return opts; }
    [[nodiscard]] EngineServices& services() { return *servicesPtr; }
    // The component types this App's content may name.
    [[nodiscard]] ComponentRegistry& components() { return servicesPtr->Get<ComponentRegistry>(); }

    void AddPhaseHook(FramePhase phase, std::function<void()> hook);
    // The window's event pump: it runs first in the input phase, before the input state takes in
    // the frame's events. Empty (windowless) by default; set it back to empty before its owner dies.
    void SetEventPump(std::function<void()> pump) { eventPump = std::move(pump); }
    // Called when the App shuts down, newest first (systems release what they hold).
    void AddShutdownHook(std::function<void()> hook) { frameHooks->AddShutdownHook(std::move(hook)); }

    // One frame of `unscaledDelta` seconds.
    void Tick(float unscaledDelta);
    // Runs frames at the fixed delta until `frames` have run (negative: until Quit).
    void RunFixed(int frames);
    void Quit() { quitRequested = true; }
    [[nodiscard]] bool QuitRequested() const { return quitRequested; }

private:
    void RegisterComponents();
    void StartServices();
    void AddEngineHooks();
    void RunFixedSteps(float unscaledDelta);
    // Touches reach the interface first; the game asks UiSystem::IsPointerOnUI before using one.
    void RouteTouchesToInterface();

    Options opts;
    std::unique_ptr<EngineServices> servicesPtr;  // first in, last out: everything below uses it
    FrameHooks* frameHooks = nullptr;             // a slot of servicesPtr
    std::unique_ptr<World> worldPtr;
    std::unique_ptr<RoutineScheduler> scheduler;
    std::function<void()> eventPump;
    double fixedAccumulator = 0.0;
    bool quitRequested = false;
};

}  // namespace eng

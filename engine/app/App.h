#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AppHost.h"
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
// Before anything else it registers the component types: every engine library's, in layer order,
// then the program's own (Options::registerComponents; the engine never includes the game).
class App final : public AppHost {
public:
    struct Options {
        bool headless = true;
        float fixedFrameDelta = 1.f / 60.f;  // frame length of the windowless fixed-step mode
        uint32_t seed = 12345u;
        std::string assetsDir;
        std::string dataDir;
        // Registers the component types the program adds above the engine (the game passes
        // game::RegisterGameComponents); empty: engine types only.
        std::function<void(ComponentRegistry&)> registerComponents;
    };

    explicit App(Options options);
    ~App() override;
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    [[nodiscard]] static App* CurrentOrNull();
    [[nodiscard]] static App& Current();

    [[nodiscard]] World& world() { return *worldPtr; }
    [[nodiscard]] RoutineScheduler& routines() { return *scheduler; }
    [[nodiscard]] const Options& options() const { return opts; }

    void AddPhaseHook(FramePhase phase, std::function<void()> hook) override;
    // The window's event pump: it runs first in the input phase, before the input state takes in
    // the frame's events. Empty (windowless) by default; set it back to empty before its owner dies.
    void SetEventPump(std::function<void()> pump) { eventPump = std::move(pump); }
    // Called when the App shuts down, newest first (systems release what they hold).
    void AddShutdownHook(std::function<void()> hook) override { shutdownHooks.push_back(std::move(hook)); }

    // One frame of `unscaledDelta` seconds.
    void Tick(float unscaledDelta);
    // Runs frames at the fixed delta until `frames` have run (negative: until Quit).
    void RunFixed(int frames);
    void Quit() { quitRequested = true; }
    [[nodiscard]] bool QuitRequested() const { return quitRequested; }

private:
    void RegisterComponents();
    void RunHooks(FramePhase phase);
    // Touches reach the interface first; the game asks UiSystem::IsPointerOnUI before using one.
    void RouteTouchesToInterface();

    Options opts;
    std::unique_ptr<World> worldPtr;
    std::unique_ptr<RoutineScheduler> scheduler;
    std::vector<std::vector<std::function<void()>>> hooks;
    std::vector<std::function<void()>> shutdownHooks;
    std::function<void()> eventPump;
    double fixedAccumulator = 0.0;
    bool quitRequested = false;
};

}  // namespace eng

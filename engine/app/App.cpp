/*
 * Builds one run's services, world and routine scheduler, drives them frame by frame and takes
 * them down again. The constructor makes its services current first, because the static facades it
 * then calls find their state through that pointer. Work that belongs to a phase is registered as
 * hooks, and Tick runs those phases between the world's own passes. The list of live Apps lets the
 * destructor choose which services become current next.
 */
#include "engine/app/App.h"

#include <algorithm>

#include "engine/anim/AnimComponents.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/nav/NavComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/PictureDownloader.h"
#include "engine/platform/Platform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderComponents.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiSystem.h"

namespace eng {
namespace {

// The App whose services these are.
struct AppSlot {
    App* app = nullptr;
};

// The live Apps, oldest first: when the current one ends, the newest of the others becomes current.
std::vector<App*>& LiveApps() {
    // A function-local static, so it is built on first use and does not depend on the
    // initialisation order of other globals.
    static std::vector<App*> apps;
    return apps;
}

}  // namespace

App::App(Options options) : opts(std::move(options)), servicesPtr(std::make_unique<EngineServices>()) {
    LiveApps().push_back(this);
    MakeCurrent();
    RegisterComponents();
    StartServices();
    AddEngineHooks();
}

void App::StartServices() {
    EngineServices& s = *servicesPtr;
    s.Emplace<AppSlot>().app = this;
    // Has to exist before the AddShutdownHook calls below, which go through this pointer.
    frameHooks = &s.Emplace<FrameHooks>();
    s.Emplace<detail::TimeState>();
    Random::InitState(opts.seed);
    // Starts the clock part-way into a step: a phase of 0.5 with a step of 0.02 begins at 0.01.
    // The upper clamp keeps a phase of 1 about 2e-8 short of that step, more than the 1e-9 slack
    // in RunFixedSteps, so no step is due before time has passed.
    fixedAccumulator = std::clamp(opts.fixedStepPhase, 0.0, 1.0 - 1e-6) * Time::fixedDeltaTime();
    worldPtr = std::make_unique<World>();
    scheduler = std::make_unique<RoutineScheduler>();
    worldPtr->AddDeactivationHook([r = scheduler.get()](Component& c) { r->OnOwnerDeactivated(c); });
    // Set before Audio::Init, which builds its folder from AssetsRoot. An empty option leaves the
    // root as it is.
    if (!opts.assetsDir.empty()) Resources::SetAssetsRoot(opts.assetsDir);
    Resources::InstallSceneSource();
    Platform::Init(opts.dataDir);
    // Each hook is added right after its Init; since hooks run newest first, audio stops before
    // the platform does.
    AddShutdownHook([] { Platform::Shutdown(); });
    Audio::Init({.headless = opts.headless, .audioDir = Resources::AssetsRoot() / "audio"});
    AddShutdownHook([] { Audio::Shutdown(); });
}

void App::AddEngineHooks() {
    AddPhaseHook(FramePhase::Input, [this] {
        if (eventPump) eventPump();
        Input::BeginFrame();
        RouteTouchesToInterface();
    });
    // Finished background work is handed over here, ahead of the frame's scene loads, Start calls
    // and updates.
    AddPhaseHook(FramePhase::Input, [] {
        Resources::ProcessAsync();
        PictureDownloader::DeliverFinished();
        HttpClient::DeliverFinished();
    });
    AddPhaseHook(FramePhase::Tweens, [] { Tweens::Update(); });
    AddPhaseHook(FramePhase::Animation, [] {
        Animator::UpdateAll();
        ParticleSystem::SimulateAll(Time::deltaTime());
    });
    // Layout runs windowless too: pointer routing needs the interface's rectangles either way.
    AddPhaseHook(FramePhase::Render, [] { UiSystem::BuildFrame(); });
}

void App::RegisterComponents() {
    RegisterRenderComponents(components());
    RegisterPhysicsComponents(components());
    RegisterNavComponents(components());
    RegisterUiComponents(components());
    RegisterAnimComponents(components());
    // The callback is optional, and calling an empty std::function would throw.
    if (opts.registerComponents) opts.registerComponents(components());
}

// A stationary finger is still sent as a move, and a canceled touch is sent as a lift, so its
// pointer does not stay down in the interface.
void App::RouteTouchesToInterface() {
    for (const Touch& t : Input::touches()) {
        switch (t.phase) {
            case TouchPhase::Began: UiSystem::PointerDown(t.fingerId, t.position); break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary: UiSystem::PointerMove(t.fingerId, t.position); break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled: UiSystem::PointerUp(t.fingerId, t.position); break;
        }
    }
}

App::~App() {
    // Torn down inside its own services even when another App is current.
    EngineServices* const mine = servicesPtr.get();
    EngineServices* const previous = EngineServices::MakeCurrent(mine);
    // The hooks run first, while the scenes, assets, world and services they may use still exist.
    frameHooks->RunShutdown();
    SceneManager::Reset();
    // Prefab originals and tween callbacks reach into the world; they go while it is whole.
    Resources::UnloadAll();
    Tweens::Reset();
    // Routines may hold handles into the world; end them before the objects go.
    scheduler.reset();
    worldPtr.reset();
    // The services themselves, newest slot first, while they are still current.
    servicesPtr.reset();
    auto& live = LiveApps();
    live.erase(std::find(live.begin(), live.end(), this));
    // This App has already left the list, so back() is the newest survivor. With A, B and C alive,
    // ending C while it is current hands over to B; ending C while A is current leaves A current.
    EngineServices* const next = previous != mine ? previous : live.empty() ? nullptr : &live.back()->services();
    EngineServices::MakeCurrent(next);
}

App* App::CurrentOrNull() {
    EngineServices* services = EngineServices::CurrentAppOrNull();
    return services ? services->Get<AppSlot>().app : nullptr;
}

// Aborts the process when there is no App; call CurrentOrNull where that can happen.
App& App::Current() {
    App* app = CurrentOrNull();
    if (!app) {
        Log::Error("No App exists");
        std::abort();
    }
    return *app;
}

void App::MakeCurrent() { EngineServices::MakeCurrent(servicesPtr.get()); }

void App::AddPhaseHook(FramePhase phase, std::function<void()> hook) { frameHooks->AddPhaseHook(phase, std::move(hook)); }

void App::Tick(float unscaledDelta) {
    ServicesScope own(*servicesPtr);
    Time::BeginFrame(unscaledDelta);
    frameHooks->RunPhase(FramePhase::Input);
    SceneManager::ProcessLoads();
    // Follows the scene loads, so components that arrived with a scene get Start before this
    // frame's updates.
    worldPtr->RunStarts();
    RunFixedSteps(unscaledDelta);
    worldPtr->RunUpdate();
    scheduler->Tick();
    worldPtr->RunLateUpdate();
    frameHooks->RunPhase(FramePhase::Tweens);
    frameHooks->RunPhase(FramePhase::Animation);
    frameHooks->RunPhase(FramePhase::Render);
    // Objects queued for destruction go only after the render phase, so the hooks above can still
    // reach them.
    worldPtr->FlushDestroyed();
    frameHooks->RunPhase(FramePhase::EndOfFrame);
}

void App::RunFixedSteps(float unscaledDelta) {
    // The cap applies to real seconds, before the time scale, so one long frame cannot queue an
    // unbounded run of steps. A time scale of 0 adds nothing.
    fixedAccumulator += std::min(unscaledDelta, Time::maximumDeltaTime()) * Time::timeScale();
    const double step = Time::fixedDeltaTime();
    Time::SetInFixedStep(true);
    // With a step of 0.02 and nothing carried over, 0.05 seconds runs two steps and leaves 0.01
    // for the next frame. The 1e-9 accepts a sum that rounding left just under a step, and the
    // step > 0 test prevents an endless loop.
    while (step > 0.0 && fixedAccumulator + 1e-9 >= step) {
        fixedAccumulator -= step;
        Time::AdvanceFixedTime();
        worldPtr->RunFixedUpdate();
        frameHooks->RunPhase(FramePhase::PhysicsStep);
    }
    Time::SetInFixedStep(false);
}

// A quit is noticed between frames, so the frame that asks for it still completes. The request is
// never cleared, so a later call runs no frames.
void App::RunFixed(int frames) {
    for (int i = 0; (frames < 0 || i < frames) && !quitRequested; ++i) Tick(opts.fixedFrameDelta);
}

}  // namespace eng

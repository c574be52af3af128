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
#include "engine/platform/PictureDownloader.h"
#include "engine/platform/Platform.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Shader.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiSystem.h"

namespace eng {
namespace {
constexpr size_t kPhaseCount = static_cast<size_t>(FramePhase::EndOfFrame) + 1;
}  // namespace

App::App(Options options) : opts(std::move(options)), hooks(kPhaseCount) {
    RegisterComponents();
    Time::Reset();
    Random::InitState(opts.seed);
    SceneManager::Reset();
    worldPtr = std::make_unique<World>();
    scheduler = std::make_unique<RoutineScheduler>();
    worldPtr->AddDeactivationHook([s = scheduler.get()](Component& c) { s->OnOwnerDeactivated(c); });
    if (!opts.assetsDir.empty()) Resources::SetAssetsRoot(opts.assetsDir);
    Resources::InstallSceneSource();
    Shader::Reset();
    Light::ResetAmbientColor();
    Input::Reset();
    UiSystem::Reset();
    Tweens::Reset();
    Platform::Init(opts.dataDir);
    AddShutdownHook([] { Platform::Shutdown(); });
    Audio::Init({.headless = opts.headless, .audioDir = Resources::AssetsRoot() / "audio"});
    AddShutdownHook([] { Audio::Shutdown(); });

    AddPhaseHook(FramePhase::Input, [this] {
        if (eventPump) eventPump();
        Input::BeginFrame();
        RouteTouchesToInterface();
    });
    AddPhaseHook(FramePhase::Input, [] {
        Resources::ProcessAsync();
        PictureDownloader::DeliverFinished();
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
    if (opts.registerComponents) opts.registerComponents(components());
}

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
    for (auto it = shutdownHooks.rbegin(); it != shutdownHooks.rend(); ++it) (*it)();
    SceneManager::Reset();
    Resources::UnloadAll();
    Tweens::Reset();
    // Routines may hold handles into the world; end them before the objects go.
    scheduler.reset();
    worldPtr.reset();
}

// The App is the only AppHost there is.
App* App::CurrentOrNull() { return static_cast<App*>(AppHost::CurrentOrNull()); }

App& App::Current() {
    App* app = CurrentOrNull();
    if (!app) {
        Log::Error("No App exists");
        std::abort();
    }
    return *app;
}

void App::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
    hooks[static_cast<size_t>(phase)].push_back(std::move(hook));
}

void App::RunHooks(FramePhase phase) {
    for (auto& hook : hooks[static_cast<size_t>(phase)]) hook();
}

void App::Tick(float unscaledDelta) {
    Time::BeginFrame(unscaledDelta);
    RunHooks(FramePhase::Input);
    SceneManager::ProcessLoads();
    worldPtr->RunStarts();

    fixedAccumulator += std::min(unscaledDelta, Time::maximumDeltaTime()) * Time::timeScale();
    const double step = Time::fixedDeltaTime();
    Time::SetInFixedStep(true);
    while (step > 0.0 && fixedAccumulator + 1e-9 >= step) {
        fixedAccumulator -= step;
        Time::AdvanceFixedTime();
        worldPtr->RunFixedUpdate();
        RunHooks(FramePhase::PhysicsStep);
    }
    Time::SetInFixedStep(false);

    worldPtr->RunUpdate();
    scheduler->Tick();
    worldPtr->RunLateUpdate();
    RunHooks(FramePhase::Tweens);
    RunHooks(FramePhase::Animation);
    RunHooks(FramePhase::Render);
    worldPtr->FlushDestroyed();
    RunHooks(FramePhase::EndOfFrame);
}

void App::RunFixed(int frames) {
    for (int i = 0; (frames < 0 || i < frames) && !quitRequested; ++i) Tick(opts.fixedFrameDelta);
}

}  // namespace eng

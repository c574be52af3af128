#include "engine/app/App.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace eng {
namespace {
App* currentApp = nullptr;
constexpr size_t kPhaseCount = static_cast<size_t>(FramePhase::EndOfFrame) + 1;
}  // namespace

App::App(Options options) : opts(std::move(options)), hooks(kPhaseCount) {
    currentApp = this;
    Time::Reset();
    Random::InitState(opts.seed);
    SceneManager::Reset();
    worldPtr = std::make_unique<World>();
    scheduler = std::make_unique<RoutineScheduler>();
    worldPtr->AddDeactivationHook([s = scheduler.get()](Component& c) { s->OnOwnerDeactivated(c); });
    if (!opts.assetsDir.empty()) Resources::SetAssetsRoot(opts.assetsDir);
    Resources::InstallSceneSource();
    AddPhaseHook(FramePhase::Input, [] { Resources::ProcessAsync(); });
    Tweens::Reset();
    AddPhaseHook(FramePhase::Tweens, [] { Tweens::Update(); });
}

App::~App() {
    for (auto it = shutdownHooks.rbegin(); it != shutdownHooks.rend(); ++it) (*it)();
    SceneManager::Reset();
    Resources::UnloadAll();
    Tweens::Reset();
    // Routines may hold handles into the world; end them before the objects go.
    scheduler.reset();
    worldPtr.reset();
    if (currentApp == this) currentApp = nullptr;
}

App* App::CurrentOrNull() { return currentApp; }

App& App::Current() {
    if (!currentApp) {
        Log::Error("No App exists");
        std::abort();
    }
    return *currentApp;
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

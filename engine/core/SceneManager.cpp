/*
 * Queues scene loads and carries them out later, when ProcessLoads runs. Each operation is first
 * prepared by asking the scene source for a build function, then activated, which swaps the active
 * scene and builds the new one. Queue, source and signals belong to the current services.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/EngineServices.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {
namespace {

// The current App's scene source, pending loads and load signals.
struct LoadState {
    SceneManager::SceneSource source;
    std::vector<std::shared_ptr<AsyncOperation>> pending;
    Signal<Scene&> loaded;
    Signal<const std::string&> unloaded;
};

LoadState& State() { return EngineServices::Current().Get<LoadState>(); }

}  // namespace

void SceneManager::SetSceneSource(SceneSource source) { State().source = std::move(source); }

void SceneManager::LoadScene(const std::string& name) { LoadSceneAsync(name); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = name;
    State().pending.push_back(op);
    return op;
}

Scene& SceneManager::GetActiveScene() { return World::Current().ActiveScene(); }

Scene* SceneManager::GetSceneByName(const std::string& name) { return World::Current().FindScene(name); }

bool SceneManager::Prepare(AsyncOperation& op) {
    std::optional<std::function<void(Scene&)>> build;
    if (State().source) build = State().source(op.sceneName);
    // An unset source and an unknown name end the same way: the operation is done and failed, and
    // the active scene stays.
    if (!build) {
        Log::Error("Scene '{}' couldn't be loaded: there is no scene of that name", op.sceneName);
        op.failure = true;
        op.done = true;
        return false;
    }
    op.build = std::move(*build);
    op.prepared = true;
    op.progressValue = 0.9f;
    return true;
}

void SceneManager::Activate(AsyncOperation& op) {
    World& world = World::Current();
    Scene& old = world.ActiveScene();
    // Copied because the name is still needed after the old scene is unloaded.
    const std::string oldName = old.name();
    Scene& fresh = world.CreateScene(op.sceneName);
    world.SetActiveScene(fresh);
    world.UnloadScene(old);
    sceneUnloaded().Raise(oldName);
    {
        World::BuildScope scope(world);
        op.build(fresh);
    }
    op.progressValue = 1.f;
    op.done = true;
    // Raised only after the build scope has closed, with the operation already marked done.
    sceneLoaded().Raise(fresh);
    if (op.completed) op.completed(op);
}

void SceneManager::ProcessLoads() {
    auto& pending = State().pending;
    // Each load is handled in order; one that waits for activation holds back the ones after it.
    while (!pending.empty()) {
        auto op = pending.front();
        // An operation held back earlier is already prepared, so the source isn't asked again.
        if (!op->prepared && !Prepare(*op)) {
            pending.erase(pending.begin());
            continue;
        }
        if (!op->allowSceneActivation) return;
        // Removed before activation, so a callback may queue another load, which this same loop
        // then picks up; the local pointer keeps the operation alive.
        pending.erase(pending.begin());
        Activate(*op);
    }
}

void SceneManager::Reset() { State().pending.clear(); }

Signal<Scene&>& SceneManager::sceneLoaded() { return State().loaded; }

Signal<const std::string&>& SceneManager::sceneUnloaded() { return State().unloaded; }

}  // namespace eng

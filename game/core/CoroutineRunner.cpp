/*
 * Resolves one runner through three steps, from the cached reference to a world search to a new
 * object, and starts routines on it.
 */
#include "game/core/CoroutineRunner.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game {
CoroutineRunner& CoroutineRunner::Instance() {
    if (CoroutineRunner* cached = instance.Get()) return *cached;
    if (CoroutineRunner* found = eng::FindObjectOfType<CoroutineRunner>()) {
        instance = eng::Ref<CoroutineRunner>(found);
        return *found;
    }
    // The new host is marked persistent before the runner is added and cached.
    eng::GameObject& host = eng::GameObject::Create(kObjectName);
    eng::DontDestroyOnLoad(host);
    CoroutineRunner& runner = host.AddComponent<CoroutineRunner>();
    instance = eng::Ref<CoroutineRunner>(runner);
    return runner;
}

eng::RoutineHandle CoroutineRunner::Run(eng::Routine routine) {
    return eng::StartRoutine(Instance(), std::move(routine));
}

}  // namespace game

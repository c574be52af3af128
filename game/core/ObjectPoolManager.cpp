/*
 * Matches spawn and release requests to the pool of the given prefab and runs the timers behind
 * delayed releases. The public static calls resolve the manager first and do their work on it.
 * Timed releases run as routines that come back through Unspawn, so immediate and delayed releases
 * both end in _Unspawn, which stops the object's recorded timers before offering it to the pools.
 * Pool ids are positions in poolList and hold only until ClearAll empties it.
 */
#include "game/core/ObjectPoolManager.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace game {
// Slot 3 with generation 2 gives 0x300000002. The slot is widened before the shift so that its
// bits land in the upper half.
std::uint64_t ObjectPoolManager::Key(const eng::GameObject& obj) {
    return (std::uint64_t{obj.Slot()} << 32) | obj.Generation();
}

ObjectPoolManager* ObjectPoolManager::Manager() { return Instance(); }

eng::GameObject* ObjectPoolManager::Spawn(eng::GameObject* obj, const glm::vec3& pos, const glm::quat& rot,
                                          float activeDuration) {
    ObjectPoolManager* m = Manager();
    return m ? m->_Spawn(obj, pos, rot, activeDuration) : nullptr;
}

eng::GameObject* ObjectPoolManager::Spawn(eng::GameObject* obj, float activeDuration) {
    return Spawn(obj, glm::vec3(0.f), glm::quat(1.f, 0.f, 0.f, 0.f), activeDuration);
}

eng::Transform* ObjectPoolManager::Spawn(eng::Transform* objT, float activeDuration) {
    eng::GameObject* spawned = Spawn(objT ? &objT->gameObject() : nullptr, activeDuration);
    return spawned ? &spawned->transform() : nullptr;
}

eng::GameObject* ObjectPoolManager::Spawn(eng::GameObject* obj, eng::Transform* parent, float activeDuration) {
    eng::GameObject* spawned = Spawn(obj, activeDuration);
    if (spawned) {
        spawned->transform().SetParent(parent);
        spawned->transform().SetLocalPosition(glm::vec3(0.f));
        spawned->transform().SetLocalEulerAngles(glm::vec3(0.f));
    }
    return spawned;
}

void ObjectPoolManager::Unspawn(eng::GameObject* obj) {
    if (ObjectPoolManager* m = Manager()) m->_Unspawn(obj);
}

void ObjectPoolManager::Unspawn(eng::Transform* objT) { Unspawn(objT ? &objT->gameObject() : nullptr); }

void ObjectPoolManager::Unspawn(eng::GameObject* obj, float delay) {
    ObjectPoolManager* m = Manager();
    if (!m || !obj) return;
    const std::uint64_t key = Key(*obj);
    // An object that died during its wait leaves its entry behind, so an entry blocks a new
    // request only while its routine still runs.
    if (auto it = unspawningQueue.find(key); it != unspawningQueue.end() && eng::RoutineScheduler::Current().IsRunning(it->second))
        throw std::invalid_argument("ObjectPoolManager: a delayed release of '" + obj->name() +
                                    "' is already pending");
    unspawningQueue[key] = eng::StartRoutine(*m, m->UnspawnAfter(eng::Ref<eng::GameObject>(obj), delay));
}

void ObjectPoolManager::Unspawn(eng::Transform* objT, float delay) {
    ObjectPoolManager* m = Manager();
    if (!m || !objT) return;
    eng::StartRoutine(*m, m->UnspawnAfter(eng::Ref<eng::GameObject>(&objT->gameObject()), delay));
}

int ObjectPoolManager::New(eng::GameObject* obj, int count) {
    ObjectPoolManager* m = Manager();
    return m ? m->_New(obj, count) : -1;
}

Pool* ObjectPoolManager::GetPool(const eng::GameObject* obj) {
    ObjectPoolManager* m = Manager();
    if (!m) return nullptr;
    const int id = m->GetPoolID(obj);
    return id < 0 ? nullptr : &m->poolList[static_cast<size_t>(id)];
}

eng::Transform* ObjectPoolManager::GetOPMTransform() {
    ObjectPoolManager* m = Manager();
    return m ? &m->transform() : nullptr;
}

void ObjectPoolManager::ClearAll() {
    ObjectPoolManager* m = Manager();
    if (!m) return;
    // Copies are destroyed before the pools go, since dropping a pool only drops its references to
    // them. Pointers from GetPool are invalid afterwards.
    for (Pool& pool : m->poolList) pool.Clear();
    m->poolList = {};
}

eng::GameObject* ObjectPoolManager::_Spawn(eng::GameObject* obj, const glm::vec3& pos, const glm::quat& rot,
                                           float activeDuration) {
    if (!obj) {
        eng::Log::Error("NullReferenceException: obj unspecified");
        return nullptr;
    }
    int id = GetPoolID(obj);
    if (id == -1) {
        if (showUninitiatedPoolWarning)
            eng::Log::Warning("ObjectPoolManager: trying to spawn uninitiated object (" + obj->name() +
                              "), creating new pool");
        id = _New(obj, 1);
    }
    eng::GameObject* spawned = poolList[static_cast<size_t>(id)].Spawn(pos, rot);
    // Zero and the default of -1 start no timer, so the copy stays out until it is released
    // explicitly.
    if (spawned && activeDuration > 0.f)
        spawnTimers[Key(*spawned)] = eng::StartRoutine(*this, UnspawnAfter(eng::Ref<eng::GameObject>(spawned), activeDuration));
    return spawned;
}

void ObjectPoolManager::_Unspawn(eng::GameObject* obj) {
    if (!obj) return;
    StopTimer(unspawningQueue, *obj);
    StopTimer(spawnTimers, *obj);
    // A pool answers true only for its own copy, which ends the search; an object that no pool
    // claims falls through to Destroy.
    for (Pool& pool : poolList)
        if (pool.Unspawn(obj)) return;
    eng::Destroy(*obj);
}

int ObjectPoolManager::_New(eng::GameObject* obj, int count) {
    int id = GetPoolID(obj);
    if (id == -1) {
        poolList.emplace_back(*obj);
        id = static_cast<int>(poolList.size()) - 1;
    }
    // Applies to an existing pool too. The count covers active and waiting copies together, so
    // asking for 5 when 3 exist adds 2.
    poolList[static_cast<size_t>(id)].MatchObjectCount(count);
    return id;
}

int ObjectPoolManager::GetPoolID(const eng::GameObject* obj) const {
    // Without this test a null argument would match a pool whose prefab has been destroyed, as
    // that reference yields null too.
    if (!obj) return -1;
    for (size_t i = 0; i < poolList.size(); ++i)
        if (poolList[i].prefab.Get() == obj) return static_cast<int>(i);
    return -1;
}

// The Ref matters across the wait: if the object dies meanwhile, Get yields null and Unspawn does
// nothing.
eng::Routine ObjectPoolManager::UnspawnAfter(eng::Ref<eng::GameObject> obj, float delay) {
    co_yield eng::WaitForSeconds(delay);
    Unspawn(obj.Get());
}

void ObjectPoolManager::StopTimer(std::unordered_map<std::uint64_t, eng::RoutineHandle>& timers,
                                  const eng::GameObject& obj) {
    auto it = timers.find(Key(obj));
    if (it == timers.end()) return;
    eng::StopRoutine(it->second);
    timers.erase(it);
}

}  // namespace game

#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/RoutineScheduler.h"
#include "game/core/Pool.h"
#include "game/core/Singleton.h"

namespace game {

// Hands out reusable copies of frequently shown objects (markers, effects, highlights) instead of
// creating and destroying them. Spawning an object nobody pooled makes a pool for it on the fly.
// Released copies hang, disabled, under this manager. The static operations work on the single
// instance and do nothing (returning none) when the scene has no pool manager.
class ObjectPoolManager : public Singleton<ObjectPoolManager> {
public:
    static eng::GameObject* Spawn(eng::GameObject* obj, const glm::vec3& pos, const glm::quat& rot,
                                  float activeDuration = -1.f);
    static eng::GameObject* Spawn(eng::GameObject* obj, float activeDuration = -1.f);
    static eng::Transform* Spawn(eng::Transform* objT, float activeDuration = -1.f);
    // Spawns at the origin, then parents the copy under `parent` with a zero local pose.
    static eng::GameObject* Spawn(eng::GameObject* obj, eng::Transform* parent, float activeDuration = -1.f);

    // Releases at once: back to its pool, or destroyed when no pool owns it.
    static void Unspawn(eng::GameObject* obj);
    static void Unspawn(eng::Transform* objT);
    // Releases after `delay` seconds of game time. One pending release per object: asking again
    // while one is pending throws std::invalid_argument and leaves the first one running.
    static void Unspawn(eng::GameObject* obj, float delay);
    // The same, for a transform's object; this one is not recorded, so it can be asked any number
    // of times and is not cancelled by an earlier release.
    static void Unspawn(eng::Transform* objT, float delay);

    // Makes sure a pool for `obj` exists and holds at least `count` copies; its index in poolList.
    static int New(eng::GameObject* obj, int count = 1);
    [[nodiscard]] static Pool* GetPool(const eng::GameObject* obj);
    [[nodiscard]] static eng::Transform* GetOPMTransform();
    static void ClearAll();

    [[nodiscard]] eng::GameObject* _Spawn(eng::GameObject* obj, const glm::vec3& pos, const glm::quat& rot,
                                          float activeDuration);
    void _Unspawn(eng::GameObject* obj);
    int _New(eng::GameObject* obj, int count);
    [[nodiscard]] int GetPoolID(const eng::GameObject* obj) const;

    bool showUninitiatedPoolWarning = false;
    // A deque, so a pool stays where it is while a copy it makes (waking up) spawns from a new pool.
    std::deque<Pool> poolList;
    // The pending delayed release of each object, keyed by the object's identity.
    static inline std::unordered_map<std::uint64_t, eng::RoutineHandle> unspawningQueue{};

private:
    [[nodiscard]] static std::uint64_t Key(const eng::GameObject& obj);
    [[nodiscard]] static ObjectPoolManager* Manager();
    eng::Routine UnspawnAfter(eng::Ref<eng::GameObject> obj, float delay);
    void StopTimer(std::unordered_map<std::uint64_t, eng::RoutineHandle>& timers, const eng::GameObject& obj);

    // The release timers of Spawn's activeDuration, cancelled by any earlier release so that a timer
    // never takes back a copy that has been released and handed out again since.
    std::unordered_map<std::uint64_t, eng::RoutineHandle> spawnTimers;
};

}  // namespace game

#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace game {

// Base of every manager that the rest of the game reaches by type (`GameManager::Instance()`).
// The first copy to wake registers itself; a second copy in the same scene is left alone (neither
// registered nor destroyed). `Instance()` never creates anything: with no registered copy it looks
// the scene over, including inactive objects, and returns none when the scene has no such
// component. A registered copy whose object has died counts as absent, so a manager that died with
// its scene is replaced by the next scene's copy even when nobody cleared the registration.
template <typename T>
class Singleton : public eng::Component {
public:
    [[nodiscard]] static T* Instance() {
        if (T* alive = instance.Get()) return alive;
        eng::World* world = eng::World::CurrentOrNull();
        if (!world) return nullptr;
        if (T* found = world->FindObjectOfType<T>()) {
            instance = eng::Ref<T>(found);
            return found;
        }
        for (eng::GameObject* root : world->ActiveScene().GetRootGameObjects()) {
            if (T* found = root->GetComponentInChildren<T>(true)) {
                instance = eng::Ref<T>(found);
                return found;
            }
        }
        return nullptr;
    }

    [[nodiscard]] static bool HasInstance() { return static_cast<bool>(instance); }

    // Destruction hook: derived classes that override it call the base unless they mean to leave
    // the registration to the liveness test.
    void OnDestroy() override { Destroy(); }

    // Forgets the registration, but only when it names this object.
    void Destroy() {
        if (instance.Get() == static_cast<T*>(this)) instance.Reset();
    }

protected:
    Singleton() = default;

    // Creation hook: derived classes that override it call the base first.
    void Awake() override {
        if (!instance) instance = eng::Ref<T>(static_cast<T*>(this));
    }

private:
    static inline eng::Ref<T> instance{};
};

}  // namespace game

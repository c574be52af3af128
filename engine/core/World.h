#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace eng {

class EngineServices;

// The live object world: every GameObject and scene, the lifetime calls, deferred destruction.
// There is one World per App (the App owns it; tests make their own), current in that App's
// services. The World delivers hooks
// in this order and never recursively walks a list it is changing:
//  - Awake then OnEnable per component, parents before children, when a component comes alive in an
//    active hierarchy (AddComponent, end of an Instantiate or scene build, first activation).
//  - Start in RunStarts, once, for enabled components of active objects, before their first update.
//  - OnDisable when a component stops being active-and-enabled (parents before children).
//  - OnDestroy for every awoken component when its object is destroyed in FlushDestroyed, after
//    OnDisable.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    [[nodiscard]] static World& Current();
    [[nodiscard]] static World* CurrentOrNull();

    // A new object at the root of `scene` (the active one by default), or under `parent`.
    GameObject& CreateGameObject(std::string name, Scene* scene = nullptr, Transform* parent = nullptr);
    // A parentless object outside every scene that is never awoken: the original a prefab copies.
    GameObject& CreateTemplate(std::string name);

    void Destroy(GameObject& object, float delaySeconds = 0.f);
    void Destroy(Component& component);
    // Destroys at once, hooks included. Only for tear-down paths that cannot wait for the frame end.
    void DestroyImmediate(GameObject& object);
    void DontDestroyOnLoad(GameObject& object);
    // Moves a root object to the end of another scene's roots.
    void MoveGameObjectToScene(GameObject& object, Scene& scene);

    // While a build scope is open, new objects are assembled without lifetime calls; closing the
    // outermost scope awakens the roots that were built, in order.
    class BuildScope {
    public:
        explicit BuildScope(World& world);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        World& world;
    };

    [[nodiscard]] Scene& ActiveScene() const { return *activeScene; }
    [[nodiscard]] Scene& DontDestroyScene() const { return *dontDestroyScene; }
    [[nodiscard]] Scene* FindScene(const std::string& name) const;
    [[nodiscard]] std::vector<Scene*> LoadedScenes() const;
    Scene& CreateScene(const std::string& name);
    void SetActiveScene(Scene& scene);
    // Destroys every root of the scene at once and forgets the scene.
    void UnloadScene(Scene& scene);

    // Frame phases, called by the App in its documented order.
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void FlushDestroyed();
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();

    // The first component of type T on an active object, searching every loaded scene (the active one
    // first) root by root, depth first. With includeInactive, inactive objects count too.
    template <typename T>
    [[nodiscard]] T* FindObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        Walk(includeInactive, [&](GameObject& go) {
            found = go.GetComponent<T>();
            return found != nullptr;
        });
        return found;
    }
    template <typename T>
    [[nodiscard]] std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        Walk(includeInactive, [&](GameObject& go) {
            for (T* t : go.GetComponents<T>()) out.push_back(t);
            return false;
        });
        return out;
    }

    // Called for every component that leaves the active hierarchy or is destroyed (routines stop).
    void AddDeactivationHook(std::function<void(Component&)> hook) { deactivationHooks.push_back(std::move(hook)); }

    [[nodiscard]] size_t ObjectCount() const { return objects.size(); }

    // Internal entry points for GameObject, Component and Transform.
    Component& Attach(GameObject& object, std::unique_ptr<Component> component);
    void SetActive(GameObject& object, bool active);
    void SetEnabled(Component& component, bool enable);
    void Reparent(Transform& child, Transform* newParent, bool worldPositionStays);
    [[nodiscard]] int SiblingIndex(const Transform& t) const;
    void SetSiblingIndex(Transform& t, int index);

private:
    struct PendingDestroy {
        Ref<Object> target;
        double atTime;
        bool isGameObject;
    };

    void Walk(bool includeInactive, const std::function<bool(GameObject&)>& visit) const;
    bool WalkTree(GameObject& go, bool includeInactive, const std::function<bool(GameObject&)>& visit) const;
    void Activate(GameObject& go);
    void Deactivate(GameObject& go);
    void AwakeAndEnable(Component& c);
    void DisableComponent(Component& c);
    void DestroyNow(GameObject& go);
    void DestroyComponentNow(Component& c);
    void TearDown(GameObject& go);
    void Erase(GameObject& go);
    void RefreshHierarchyActive(GameObject& go, bool parentActive);
    void SetScene(GameObject& go, Scene* scene);
    std::vector<GameObject*>& SiblingList(const Transform& t);
    const std::vector<GameObject*>* SiblingListOf(const Transform& t) const;
    void RemoveFromSiblings(Transform& t);
    void CompactLive();

    EngineServices* home;  // the services this world is current in
    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<std::unique_ptr<Scene>> scenes;
    Scene* activeScene = nullptr;
    Scene* dontDestroyScene = nullptr;
    std::vector<Component*> live;
    std::vector<Ref<Component>> pendingStart;
    std::vector<PendingDestroy> pendingDestroy;
    std::vector<GameObject*> builtRoots;
    std::vector<std::function<void(Component&)>> deactivationHooks;
    int buildDepth = 0;
    int nextSceneHandle = 1;
    bool liveHasHoles = false;
};

// Free functions in the shape game code expects.
inline void Destroy(GameObject& object, float delaySeconds = 0.f) { World::Current().Destroy(object, delaySeconds); }
inline void Destroy(Component& component) { World::Current().Destroy(component); }
inline void DontDestroyOnLoad(GameObject& object) { World::Current().DontDestroyOnLoad(object); }
template <typename T>
[[nodiscard]] T* FindObjectOfType(bool includeInactive = false) {
    return World::Current().FindObjectOfType<T>(includeInactive);
}
template <typename T>
[[nodiscard]] std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return World::Current().FindObjectsOfType<T>(includeInactive);
}

}  // namespace eng

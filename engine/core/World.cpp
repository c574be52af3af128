/*
 * Holds one App's scenes, GameObjects and awoken components, and delivers their lifetime hooks. An
 * object that becomes active gets Awake and OnEnable at once, while Start waits in a queue for
 * RunStarts; the update loops skip a component until its Start has run. Destroy only marks and
 * queues, and FlushDestroyed later runs OnDisable and OnDestroy and frees the memory. Hooks may
 * call back into the World, so flags are set before a hook runs and state is checked again after
 * it. Freed components leave null holes in the live list, which keeps indices steady until the
 * flush closes them.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/EngineServices.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {
namespace {

// The current App's world.
struct WorldSlot {
    // Not owned: the World constructor sets it and the destructor clears it.
    World* world = nullptr;
};

// Hooks may destroy or create objects; a bounded number of passes keeps a pathological chain
// (each OnDestroy destroying something new) from spinning forever.
constexpr int kMaxPasses = 64;

// A capped loop that still had work at its cap is a chain that would not settle: say so rather
// than stop in silence.
void WarnIfCapped(int passes, bool workLeft, const char* what) {
    // Both tests matter: a loop that finished its work on the very last pass did settle.
    if (passes >= kMaxPasses && workLeft)
        Log::Warning("World: {} still pending after {} passes; a lifetime hook keeps adding more", what, kMaxPasses);
}

}  // namespace

// The services object is remembered so that the destructor clears the slot it filled, even if
// another App is current by then.
World::World() : home(&EngineServices::Current()) {
    World*& current = home->Get<WorldSlot>().world;
    if (current) Log::Warning("A second World was created; the newest becomes current");
    current = this;
    dontDestroyScene = &CreateScene("DontDestroyOnLoad");
    activeScene = &CreateScene("Untitled");
}

World::~World() {
    // Tear down without lifetime calls: the process (or test) is ending this world as a whole.
    live.clear();
    pendingStart.clear();
    objects.clear();
    scenes.clear();
    World*& current = home->Get<WorldSlot>().world;
    // A newer World may have taken the slot, and it has to stay current.
    if (current == this) current = nullptr;
}

// Returns a reference, so there is no way to report a missing World to the caller; code that can
// do without one uses CurrentOrNull.
World& World::Current() {
    World* current = CurrentOrNull();
    if (!current) {
        Log::Error("No World exists");
        std::abort();
    }
    return *current;
}

World* World::CurrentOrNull() { return EngineServices::Current().Get<WorldSlot>().world; }

// A parent wins over the scene argument: a child keeps no rootScene of its own, and only roots are
// listed in a scene. The Transform is attached before activation because Activate walks the
// children through it. Children of a template become templates too.
GameObject& World::CreateGameObject(std::string name, Scene* scene, Transform* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject& go = *owned;
    // Equals the object's slot in the store, which lets Erase find it without a search.
    go.storeIndex = objects.size();
    objects.push_back(std::move(owned));
    go.inBuild = buildDepth > 0;
    if (go.inBuild) builtRoots.push_back(&go);
    Attach(go, std::unique_ptr<Component>(new Transform()));
    if (parent) {
        go.transformComponent->parentTransform = parent;
        parent->children.push_back(go.transformComponent);
        go.isTemplate = parent->gameObject().isTemplate;
        if (!go.inBuild && parent->gameObject().activeInHierarchyFlag) Activate(go);
        return go;
    }
    go.rootScene = scene ? scene : activeScene;
    go.rootScene->roots.push_back(&go);
    if (!go.inBuild) Activate(go);
    return go;
}

// A template joins no scene's roots, so Walk does not reach it, and Activate refuses it, so its
// components get no Awake.
GameObject& World::CreateTemplate(std::string name) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject& go = *owned;
    go.storeIndex = objects.size();
    go.isTemplate = true;
    objects.push_back(std::move(owned));
    Attach(go, std::unique_ptr<Component>(new Transform()));
    return go;
}

World::BuildScope::BuildScope(World& w) : world(w) { ++world.buildDepth; }

// Only the outermost scope activates, once every object built inside it is complete. The list is
// moved into Refs and cleared first, because an Awake run below may destroy a later entry or open
// a new scope.
World::BuildScope::~BuildScope() {
    if (--world.buildDepth > 0) return;
    std::vector<Ref<GameObject>> built(world.builtRoots.begin(), world.builtRoots.end());
    world.builtRoots.clear();
    for (auto& r : built)
        if (GameObject* go = r.Get()) go->inBuild = false;
    // All inBuild flags are already down here, so activating a parent also reaches its built
    // children; those are then skipped as active when their own turn comes.
    for (auto& r : built) {
        GameObject* go = r.Get();
        if (!go || go->activeInHierarchyFlag) continue;
        Transform* parent = go->transformComponent->parent();
        // A root has no parent to ask, so being in a scene counts as an active parent.
        const bool parentActive = parent ? parent->gameObject().activeInHierarchyFlag : go->rootScene != nullptr;
        if (go->activeSelfFlag && parentActive && !go->isTemplate) world.Activate(*go);
    }
}

Component& World::Attach(GameObject& go, std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner = &go;
    if (auto* t = dynamic_cast<Transform*>(&c)) {
        go.transformComponent = t;
        // The Transform goes to the front of the list, ahead of components attached earlier.
        go.components.insert(go.components.begin(), std::move(component));
        ++go.componentsVersion;
        return c;
    }
    go.components.push_back(std::move(component));
    ++go.componentsVersion;
    // On an object that is inactive, a template or still being built, the component waits;
    // Activate wakes it later.
    if (!go.isTemplate && !go.inBuild && go.activeInHierarchyFlag) AwakeAndEnable(c);
    return c;
}

// Can be called repeatedly: each hook is guarded by a flag, so a component that is already awake
// and enabled gets nothing more. Transforms receive no hooks and never enter the live list.
void World::AwakeAndEnable(Component& c) {
    if (dynamic_cast<Transform*>(&c)) return;
    if (!c.awoken) {
        // Set before Awake runs, so a hook that leads back here can't wake the component twice.
        c.awoken = true;
        c.liveIndex = static_cast<int>(live.size());
        live.push_back(&c);
        c.Awake();
    }
    // Tested after Awake, which may have disabled the component, switched off its object or asked
    // for its destruction.
    if (c.enabledSelf && c.owner->activeInHierarchyFlag && !c.enableDelivered && !c.IsDestroyPending()) {
        c.enableDelivered = true;
        c.OnEnable();
        // Toggling a component off and on before RunStarts must not queue it twice, and a
        // component that has started is not queued again.
        if (!c.started && !c.startQueued) {
            c.startQueued = true;
            pendingStart.emplace_back(&c);
        }
    }
}

void World::DisableComponent(Component& c) {
    // OnDisable is sent only to match an OnEnable that was delivered.
    if (!c.enableDelivered) return;
    c.enableDelivered = false;
    c.OnDisable();
}

void World::Activate(GameObject& go) {
    if (go.isTemplate || go.inBuild) return;
    // Raised before the hooks, because AwakeAndEnable tests it and a hook that calls
    // SetActive(false) needs it to reach Deactivate.
    go.activeInHierarchyFlag = true;
    // Indexed with the size read each time, since a hook may add components and move the list's
    // storage. One added this way is already woken by Attach, and the visit here does nothing
    // more.
    for (size_t i = 0; i < go.components.size(); ++i) {
        Component& c = *go.components[i];
        if (c.IsDestroyPending()) continue;
        AwakeAndEnable(c);
        if (!go.activeInHierarchyFlag) return;  // a hook switched the object off again
    }
    // Works on a copy because hooks may reorder the children; the test in the loop skips a child
    // that has been moved elsewhere or activated meanwhile.
    const std::vector<Transform*> children = go.transformComponent->Children();
    for (Transform* child : children) {
        GameObject& cg = child->gameObject();
        if (cg.activeSelfFlag && !cg.activeInHierarchyFlag && child->parent() == go.transformComponent &&
            go.activeInHierarchyFlag)
            Activate(cg);
    }
}

// The flag drops first, so hooks already see the object as inactive. Its own components are
// disabled before those of its children.
void World::Deactivate(GameObject& go) {
    go.activeInHierarchyFlag = false;
    for (size_t i = 0; i < go.components.size(); ++i) {
        Component& c = *go.components[i];
        DisableComponent(c);
        // These hooks also run for awoken components that were disabled and so got no OnDisable
        // just now.
        if (c.awoken)
            for (auto& hook : deactivationHooks) hook(c);
    }
    const std::vector<Transform*> children = go.transformComponent->Children();
    for (Transform* child : children)
        if (child->gameObject().activeInHierarchyFlag) Deactivate(child->gameObject());
}

void World::SetActive(GameObject& go, bool active) {
    if (go.activeSelfFlag == active) return;
    // Stored even under an inactive parent, where it has no effect until that parent is activated.
    go.activeSelfFlag = active;
    Transform* parent = go.transformComponent->parent();
    const bool parentActive = parent ? parent->gameObject().activeInHierarchyFlag : go.rootScene != nullptr;
    if (active && parentActive)
        Activate(go);
    else if (!active && go.activeInHierarchyFlag)
        Deactivate(go);
}

void World::SetEnabled(Component& c, bool enable) {
    if (c.enabledSelf == enable) return;
    c.enabledSelf = enable;
    // Before Awake only the flag changes; AwakeAndEnable reads it once the object becomes active.
    if (!c.awoken) return;
    if (enable)
        AwakeAndEnable(c);
    else
        DisableComponent(c);
}

// Acts only on a change, so moving an object between two active parents sends no OnDisable or
// OnEnable.
void World::RefreshHierarchyActive(GameObject& go, bool parentActive) {
    const bool shouldBeActive = go.activeSelfFlag && parentActive;
    if (shouldBeActive && !go.activeInHierarchyFlag)
        Activate(go);
    else if (!shouldBeActive && go.activeInHierarchyFlag)
        Deactivate(go);
}

void World::Reparent(Transform& child, Transform* newParent, bool worldPositionStays) {
    if (newParent == child.parentTransform) return;
    // A cycle would make every walk up the parent chain endless. IsChildOf is also true for the
    // object itself, so self-parenting is refused as well.
    if (newParent && newParent->IsChildOf(child)) {
        Log::Error("Cannot make '{}' a child of its own descendant '{}'", child.gameObject().name(),
                   newParent->gameObject().name());
        return;
    }
    GameObject& go = child.gameObject();
    // The pose and scene are read while the old parent is still linked; afterwards they would be
    // worked out from the new one.
    const glm::vec3 worldPos = child.position();
    const glm::quat worldRot = child.rotation();
    const glm::vec3 worldScale = child.lossyScale();
    Scene* previousScene = go.scene();
    RemoveFromSiblings(child);
    child.parentTransform = newParent;
    // Counts as a change even when the local pose stays the same, since the world pose now depends
    // on another chain.
    ++child.changes;
    if (newParent) {
        newParent->children.push_back(&child);
        go.rootScene = nullptr;
    } else {
        go.rootScene = previousScene;
        if (previousScene) previousScene->roots.push_back(&go);
    }
    if (worldPositionStays) {
        child.SetPosition(worldPos);
        child.SetRotation(worldRot);
        // World scale 6 under a parent scaled by 2 gives local scale 3. An axis the parent
        // flattens to 0 gets 0 instead of a division by zero.
        const glm::vec3 parentScale = newParent ? newParent->lossyScale() : glm::vec3(1.f);
        child.SetLocalScale(glm::vec3(parentScale.x != 0.f ? worldScale.x / parentScale.x : 0.f,
                                   parentScale.y != 0.f ? worldScale.y / parentScale.y : 0.f,
                                   parentScale.z != 0.f ? worldScale.z / parentScale.z : 0.f));
    }
    if (go.inBuild || go.isTemplate) return;
    const bool parentActive = newParent ? newParent->gameObject().activeInHierarchyFlag : go.rootScene != nullptr;
    RefreshHierarchyActive(go, parentActive);
}

// Only takes the entry out of the list; parentTransform and rootScene keep their old values, and
// the caller must set them and add the object to its new list.
void World::RemoveFromSiblings(Transform& t) {
    if (Transform* p = t.parentTransform) {
        auto& list = p->children;
        list.erase(std::remove(list.begin(), list.end(), &t), list.end());
        return;
    }
    GameObject& go = t.gameObject();
    if (go.rootScene) {
        auto& roots = go.rootScene->roots;
        roots.erase(std::remove(roots.begin(), roots.end(), &go), roots.end());
    }
}

int World::SiblingIndex(const Transform& t) const {
    if (const Transform* p = t.parentTransform) {
        const auto& list = p->children;
        return static_cast<int>(std::find(list.begin(), list.end(), &t) - list.begin());
    }
    const GameObject& go = t.gameObject();
    // An object with neither parent nor scene, such as a top-level template, has no siblings.
    if (!go.rootScene) return 0;
    const auto& roots = go.rootScene->roots;
    return static_cast<int>(std::find(roots.begin(), roots.end(), &go) - roots.begin());
}

void World::SetSiblingIndex(Transform& t, int index) {
    auto move = [index](auto& list, auto* item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return;
        list.erase(it);
        // The index refers to the list without the item: moving A to 1 in A, B, C leaves B, C and
        // then gives B, A, C. Values out of range land at the nearest end.
        const size_t at = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), item);
    };
    if (Transform* p = t.parentTransform)
        move(p->children, &t);
    else if (GameObject& go = t.gameObject(); go.rootScene)
        move(go.rootScene->roots, &go);
}

// A delay runs on scaled time: asked at 10 s with a delay of 2, the object is due at 12 s, and
// later still in real time if timeScale drops below 1. A delayed object isn't marked yet, so a
// second call without delay can still destroy it sooner.
void World::Destroy(GameObject& go, float delaySeconds) {
    if (go.IsDestroyPending()) return;
    if (delaySeconds <= 0.f) go.MarkDestroyPending();
    pendingDestroy.push_back({Ref<Object>(&go), Time::timeAsDouble() + std::max(0.f, delaySeconds), true});
}

void World::Destroy(Component& c) {
    // The other methods read transformComponent without a null check, so an object must keep its
    // Transform as long as it exists.
    if (dynamic_cast<Transform*>(&c)) {
        Log::Error("Can't destroy the Transform of '{}'; destroy the GameObject instead", c.owner->name());
        return;
    }
    if (c.IsDestroyPending()) return;
    c.MarkDestroyPending();
    pendingDestroy.push_back({Ref<Object>(&c), Time::timeAsDouble(), false});
}

// Runs the hooks and frees the object inside the call, without waiting for FlushDestroyed.
void World::DestroyImmediate(GameObject& go) { DestroyNow(go); }

void World::DontDestroyOnLoad(GameObject& go) {
    if (go.transformComponent->parent()) {
        Log::Warning("DontDestroyOnLoad only works for root GameObjects ('{}' has a parent)", go.name());
        return;
    }
    if (go.rootScene == dontDestroyScene || go.isTemplate) return;
    // Moving the root is enough, as its children hold no scene pointer of their own.
    RemoveFromSiblings(*go.transformComponent);
    go.rootScene = dontDestroyScene;
    dontDestroyScene->roots.push_back(&go);
}

void World::MoveGameObjectToScene(GameObject& go, Scene& scene) {
    if (go.transformComponent->parent() || go.isTemplate || go.rootScene == &scene) return;
    RemoveFromSiblings(*go.transformComponent);
    go.rootScene = &scene;
    scene.roots.push_back(&go);
}

// Hooks run here can queue more destructions, which the next pass picks up within the same call.
// Don't call it from inside an update loop: it ends by compacting the live list, which shifts the
// indices such a loop relies on.
void World::FlushDestroyed() {
    const double now = Time::timeAsDouble();
    int pass = 0;
    for (; pass < kMaxPasses && !pendingDestroy.empty(); ++pass) {
        std::vector<PendingDestroy> due;
        std::vector<PendingDestroy> later;
        for (auto& p : pendingDestroy) (p.atTime <= now ? due : later).push_back(p);
        // Put back before any hook runs, so that new requests are appended to this list and not
        // lost.
        pendingDestroy = std::move(later);
        if (due.empty()) break;
        for (auto& p : due) {
            Object* target = p.target.Get();
            // An earlier entry may have taken this one with it, as when a component was queued
            // along with its object.
            if (!target) continue;
            if (p.isGameObject)
                DestroyNow(*static_cast<GameObject*>(target));
            else
                DestroyComponentNow(*static_cast<Component*>(target));
        }
    }
    const bool dueLeft = std::any_of(pendingDestroy.begin(), pendingDestroy.end(),
                                     [now](const PendingDestroy& p) { return p.atTime <= now; });
    WarnIfCapped(pass, dueLeft, "destructions");
    if (liveHasHoles) CompactLive();
}

void World::DestroyNow(GameObject& go) {
    // A hook in TearDown may destroy the same object at once; the Ref then reads empty and there
    // is nothing left to erase.
    Ref<GameObject> keep(&go);
    TearDown(go);
    if (!keep) return;
    RemoveFromSiblings(*go.transformComponent);
    Erase(go);
}

// Sends the hooks but frees nothing itself, so an OnDestroy can still reach the rest of the
// subtree. Erase follows once all hooks are done.
void World::TearDown(GameObject& go) {
    go.MarkDestroyPending();
    if (go.activeInHierarchyFlag) Deactivate(go);
    std::vector<Ref<GameObject>> subtree{Ref<GameObject>(&go)};
    // The list grows while it is walked, so parents come before their children. Refs let later
    // steps skip objects that a hook has destroyed.
    for (size_t i = 0; i < subtree.size(); ++i)
        if (GameObject* g = subtree[i].Get())
            for (Transform* child : g->transformComponent->Children()) subtree.emplace_back(&child->gameObject());
    for (auto& r : subtree) {
        GameObject* g = r.Get();
        if (!g) continue;
        g->MarkDestroyPending();
        for (size_t i = 0; i < g->components.size(); ++i) {
            Component& c = *g->components[i];
            // A component that was never awake gets no OnDestroy.
            if (!c.awoken) continue;
            for (auto& hook : deactivationHooks) hook(c);
            c.OnDestroy();
        }
    }
}

// Frees the subtree from the bottom up without calling hooks. The caller must already have
// unlinked the top object from its siblings.
void World::Erase(GameObject& go) {
    const std::vector<Transform*> children = go.transformComponent->Children();
    for (Transform* child : children) Erase(child->gameObject());
    for (auto& c : go.components) {
        if (c->liveIndex >= 0) {
            // Nulled instead of removed, so a loop running over the live list keeps its place and
            // skips the hole.
            live[static_cast<size_t>(c->liveIndex)] = nullptr;
            liveHasHoles = true;
        }
    }
    // Otherwise an open build scope would later follow a pointer to a freed object.
    if (go.inBuild) builtRoots.erase(std::remove(builtRoots.begin(), builtRoots.end(), &go), builtRoots.end());
    const size_t index = go.storeIndex;
    // The last object fills the gap so that nothing else has to move: erasing B from A, B, C, D
    // gives A, D, C, and D's storeIndex becomes 1.
    if (index != objects.size() - 1) {
        std::swap(objects[index], objects.back());
        objects[index]->storeIndex = index;
    }
    objects.pop_back();
}

void World::DestroyComponentNow(Component& c) {
    GameObject& go = *c.owner;
    DisableComponent(c);
    if (c.awoken) {
        for (auto& hook : deactivationHooks) hook(c);
        c.OnDestroy();
    }
    if (c.liveIndex >= 0) {
        live[static_cast<size_t>(c.liveIndex)] = nullptr;
        liveHasHoles = true;
    }
    // Searched only after the hooks, which may have changed the list. Erasing the entry frees the
    // component, so c must not be used afterwards.
    auto it = std::find_if(go.components.begin(), go.components.end(), [&](auto& p) { return p.get() == &c; });
    if (it != go.components.end()) {
        go.components.erase(it);
        ++go.componentsVersion;
    }
}

// Closes the holes but keeps the order, so updates still run in the order of waking: A, null, B
// becomes A, B, and B's liveIndex drops from 2 to 1.
void World::CompactLive() {
    size_t out = 0;
    for (Component* c : live) {
        if (!c) continue;
        c->liveIndex = static_cast<int>(out);
        live[out++] = c;
    }
    live.resize(out);
    liveHasHoles = false;
}

void World::RunStarts() {
    int pass = 0;
    for (; pass < kMaxPasses && !pendingStart.empty(); ++pass) {
        std::vector<Ref<Component>> batch;
        // Components queued by a Start below go into the emptied list and are started in the next
        // pass of this same call.
        batch.swap(pendingStart);
        for (auto& r : batch) {
            Component* c = r.Get();
            if (!c) continue;
            // Cleared even when the component is skipped as disabled, so that enabling it again
            // can put it back in the queue.
            c->startQueued = false;
            if (c->started || !c->enableDelivered) continue;
            c->started = true;
            c->Start();
        }
    }
    WarnIfCapped(pass, !pendingStart.empty(), "starts");
}

void World::RunFixedUpdate() {
    // The count is fixed at the start, so components woken during the loop wait for the next call.
    // Access is by index because waking one may move the list's storage.
    const size_t n = live.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = live[i]; c && c->started && c->enableDelivered) c->FixedUpdate();
}

void World::RunUpdate() {
    const size_t n = live.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = live[i]; c && c->started && c->enableDelivered) c->Update();
}

void World::RunLateUpdate() {
    const size_t n = live.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = live[i]; c && c->started && c->enableDelivered) c->LateUpdate();
}

void World::SendApplicationPause(bool paused) {
    const size_t n = live.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = live[i]; c && c->enableDelivered) c->OnApplicationPause(paused);
}

void World::SendApplicationQuit() {
    const size_t n = live.size();
    // Goes to every awoken component still in the list, disabled ones included.
    for (size_t i = 0; i < n; ++i)
        if (Component* c = live[i]) c->OnApplicationQuit();
}

// If names repeat, the scene created first is returned.
Scene* World::FindScene(const std::string& name) const {
    for (auto& s : scenes)
        if (s->name() == name) return s.get();
    return nullptr;
}

std::vector<Scene*> World::LoadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes) out.push_back(s.get());
    return out;
}

Scene& World::CreateScene(const std::string& name) {
    // Each scene is allocated on its own, so references to it stay valid when the list grows. The
    // new scene does not become active by itself.
    scenes.push_back(std::make_unique<Scene>(name, nextSceneHandle++));
    return *scenes.back();
}

void World::SetActiveScene(Scene& scene) { activeScene = &scene; }

void World::UnloadScene(Scene& scene) {
    if (&scene == dontDestroyScene) {
        Log::Error("The DontDestroyOnLoad scene cannot be unloaded");
        return;
    }
    int pass = 0;
    for (; pass < kMaxPasses && !scene.roots.empty(); ++pass) {
        // DestroyNow edits the scene's roots, so the loop walks a copy. An OnDestroy may add new
        // roots here, which the next pass removes.
        const std::vector<GameObject*> roots = scene.roots;
        for (GameObject* go : roots) {
            Ref<GameObject> r(go);
            if (r) DestroyNow(*go);
        }
    }
    WarnIfCapped(pass, !scene.roots.empty(), "scene unload passes");
    scene.loaded = false;
    auto it = std::find_if(scenes.begin(), scenes.end(), [&](auto& s) { return s.get() == &scene; });
    const bool wasActive = activeScene == &scene;
    if (it != scenes.end()) scenes.erase(it);
    if (wasActive) {
        activeScene = nullptr;
        // The loop runs to the end, so the newest remaining scene wins. If only the persistent one
        // is left, an empty scene is made, because CreateGameObject relies on activeScene not
        // being null.
        for (auto& s : scenes)
            if (s.get() != dontDestroyScene) activeScene = s.get();
        if (!activeScene) activeScene = &CreateScene("Untitled");
    }
}

// Visits the active scene first, then the others in creation order, until visit returns true. The
// lists are walked without copies, so visit must not create, destroy or move objects.
void World::Walk(bool includeInactive, const std::function<bool(GameObject&)>& visit) const {
    std::vector<Scene*> order{activeScene};
    for (auto& s : scenes)
        if (s.get() != activeScene) order.push_back(s.get());
    for (Scene* s : order)
        for (GameObject* root : s->roots)
            if (WalkTree(*root, includeInactive, visit)) return;
}

bool World::WalkTree(GameObject& go, bool includeInactive, const std::function<bool(GameObject&)>& visit) const {
    // An inactive object hides its whole subtree, since nothing below it can be active in the
    // hierarchy.
    if (!includeInactive && !go.activeInHierarchyFlag) return false;
    if (visit(go)) return true;
    for (Transform* child : go.transformComponent->Children())
        if (WalkTree(child->gameObject(), includeInactive, visit)) return true;
    return false;
}

}  // namespace eng

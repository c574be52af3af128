#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace eng {

class Scene;

// A named thing in a scene: a Transform, an active flag, a layer and components. Created and
// destroyed through the World (GameObject::Create, Destroy), never with new/delete.
class GameObject final : public Object {
public:
    // A new, active object at the root of the active scene.
    static GameObject& Create(std::string name = "GameObject");

    [[nodiscard]] const std::string& name() const { return objectName; }
    void SetName(std::string n) { objectName = std::move(n); }
    [[nodiscard]] Transform& transform() const { return *transformComponent; }
    [[nodiscard]] bool activeSelf() const { return activeSelfFlag; }
    [[nodiscard]] bool activeInHierarchy() const { return activeInHierarchyFlag; }
    void SetActive(bool active);
    [[nodiscard]] int layer() const { return layerIndex; }
    void SetLayer(int layer);
    [[nodiscard]] const std::string& tag() const { return tagName; }
    void SetTag(std::string t) { tagName = std::move(t); }
    [[nodiscard]] bool CompareTag(const std::string& t) const { return tagName == t; }
    // The scene of the root of this object's hierarchy; none for asset templates.
    [[nodiscard]] Scene* scene() const;
    // Asset templates (loaded prefabs) are never awoken and only serve as originals to copy.
    [[nodiscard]] bool IsTemplate() const { return isTemplate; }

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    // Adds a component built elsewhere (the registry's factories use this).
    Component& AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

    template <typename T>
    [[nodiscard]] T* GetComponent() const {
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyPending()) return t;
        return nullptr;
    }
    template <typename T>
    [[nodiscard]] std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyPending()) out.push_back(t);
        return out;
    }
    template <typename T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchyFlag) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transformComponent->Children())
            if (T* t = child->gameObject().template GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <typename T>
    [[nodiscard]] T* GetComponentInParent() const {
        for (Transform* t = transformComponent; t; t = t->parent())
            if (T* c = t->gameObject().template GetComponent<T>()) return c;
        return nullptr;
    }

    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    // Changes whenever a component is added or removed: lets systems cache lookups per object.
    [[nodiscard]] uint32_t ComponentsVersion() const { return componentsVersion; }

private:
    friend class World;
    explicit GameObject(std::string name);
    Component& Attach(std::unique_ptr<Component> component);
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchyFlag) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (Transform* child : transformComponent->Children())
            child->gameObject().template CollectInChildren<T>(out, includeInactive);
    }

    std::string objectName;
    std::string tagName = "Untagged";
    std::vector<std::unique_ptr<Component>> components;
    Transform* transformComponent = nullptr;
    Scene* rootScene = nullptr;
    size_t storeIndex = 0;
    uint32_t componentsVersion = 0;
    int layerIndex = 0;
    bool activeSelfFlag = true;
    bool activeInHierarchyFlag = false;
    bool isTemplate = false;
    bool inBuild = false;
};

template <typename T>
T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const {
    return owner->GetComponentInParent<T>();
}

}  // namespace eng

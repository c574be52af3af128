#pragma once
#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace eng {

class GameObject;
class Transform;
class Collider;

// Base of every behaviour attached to a GameObject. The World calls the hooks in the order the
// App header documents; a component never calls its own hooks.
//
// Lifetime: Awake and OnEnable run as soon as the component is alive in an active hierarchy (at
// AddComponent, at Instantiate after the whole copy exists, or at the first activation). Start runs
// in the frame's start phase before the first FixedUpdate/Update. OnDisable runs when the object
// leaves the active hierarchy or the component is disabled; OnDestroy when it is destroyed (only
// for components that were awoken).
class Component : public Object {
public:
    ~Component() override = default;

    [[nodiscard]] GameObject& gameObject() const { return *owner; }
    [[nodiscard]] Transform& transform() const;
    [[nodiscard]] const std::string& name() const;

    [[nodiscard]] bool enabled() const { return enabledSelf; }
    void SetEnabled(bool enable);
    [[nodiscard]] bool isActiveAndEnabled() const;

    template <typename T>
    [[nodiscard]] T* GetComponent() const;
    template <typename T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    [[nodiscard]] T* GetComponentInParent() const;

    // The registered type name (for logs and authored data); empty for unregistered types.
    [[nodiscard]] std::string_view TypeName() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    [[nodiscard]] bool IsAwake() const { return awoken; }
    [[nodiscard]] bool IsStarted() const { return started; }

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class World;
    GameObject* owner = nullptr;
    int liveIndex = -1;
    bool enabledSelf = true;
    bool awoken = false;
    bool started = false;
    bool enableDelivered = false;
    bool startQueued = false;
};

}  // namespace eng

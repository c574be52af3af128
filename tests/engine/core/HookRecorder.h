/*
 * Writes lifetime hooks as text so that tests can compare call order. Every hook passes through
 * Run or Record into one static trace, so the order between different objects shows as well. The
 * test owns the trace and must set the pointer before making objects.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// A component that writes "<object>.<hook>" for every lifetime call into a shared trace, and can
// run an action from inside any hook.
class HookRecorder : public eng::Component {
public:
    // Not owned. While it is null nothing is recorded, but the actions still run.
    static inline std::vector<std::string>* trace = nullptr;
    std::function<void()> onUpdate;
    std::function<void()> onAwake;
    std::function<void()> onEnable;
    std::function<void()> onDisable;
    std::function<void()> onDestroy;

    void Awake() override { Run("Awake", onAwake); }
    void OnEnable() override { Run("OnEnable", onEnable); }
    void Start() override { Run("Start", {}); }
    void FixedUpdate() override { Record("FixedUpdate"); }
    void Update() override { Run("Update", onUpdate); }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Run("OnDisable", onDisable); }
    void OnDestroy() override { Run("OnDestroy", onDestroy); }

    // These two flags filter only the trace: onUpdate runs even when its hook is not recorded.
    bool recordFixed = false;
    bool recordUpdates = true;

private:
    void Record(const char* hook) {
        const std::string h = hook;
        if (h == "FixedUpdate" && !recordFixed) return;
        if ((h == "Update" || h == "LateUpdate") && !recordUpdates) return;
        if (trace) trace->push_back(gameObject().name() + "." + h);
    }
    void Run(const char* hook, const std::function<void()>& action) {
        // Recorded before the action runs, so hooks set off by the action appear after this one,
        // as in "S.Update" then "N.Awake".
        Record(hook);
        if (action) action();
    }
};

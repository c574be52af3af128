#pragma once
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace eng {

struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0.f;
    float length = 0.f;
};

// Plays an AnimatorController on the objects below it. Every layer plays one state, cross-fading
// in fixed time from the previous one; a fade that interrupts another fade starts from the layer's
// pose as it shows at that moment (held still while it fades out), so nothing jumps. Each layer is laid over the ones below by its weight and by
// how much of a property its states actually animate, so a state with no clip (the action layer's
// "Empty") lets the lower layers show through. Evaluated once per frame in the App's animation
// phase, on scaled time (or unscaled, for interfaces that animate while the game is paused).
class Animator : public Component {
public:
    ~Animator() override;

    ControllerRef controller;
    bool unscaledTime = false;
    float speed = 1.f;

    void SetController(std::shared_ptr<const AnimatorController> c);
    [[nodiscard]] const AnimatorController* Controller() const { return controller.controller.get(); }

    void Play(const std::string& state, int layer = -1, float normalizedTime = 0.f);
    void CrossFadeInFixedTime(const std::string& state, float duration, int layer = -1);
    void SetFloat(const std::string& name, float value) { parameters[name] = value; }
    [[nodiscard]] float GetFloat(const std::string& name) const;
    [[nodiscard]] bool HasState(int layer, const std::string& state) const;
    [[nodiscard]] AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    [[nodiscard]] bool IsInTransition(int layer) const;
    // Length of the clip the named state plays under the current overrides (0 when none).
    [[nodiscard]] float GetStateLength(const std::string& state, int layer = -1) const;
    // Weight with which the layer's current state shows now (1 once its fade is over).
    [[nodiscard]] float CurrentStateWeight(int layer) const;

    // The clip set in use (placeholder name -> clip); installing a new one keeps playing states.
    [[nodiscard]] std::shared_ptr<AnimatorOverrideController> Overrides() const { return overrides; }
    void SetOverrides(std::shared_ptr<AnimatorOverrideController> set) { overrides = std::move(set); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Advances and applies the pose.
    void Evaluate(float dt);
    static void UpdateAll();

    int liveListIndex = -1;

private:
    // One property of the pose a layer showed when a fade was interrupted: the value and how
    // strongly the layer covered it.
    struct HeldValue {
        Ref<Transform> target;
        AnimatedProperty property;
        glm::vec3 value;
        float weight;
    };
    struct LayerRun {
        int state = -1;
        float time = 0.f;
        int previous = -1;
        float previousTime = 0.f;
        float fade = 0.f;
        float fadeElapsed = 0.f;
        // The fade's source when it interrupted another fade (then `previous` is unused).
        std::vector<HeldValue> held;
        [[nodiscard]] bool Fading() const { return previous >= 0 || !held.empty(); }
        void EndFade() {
            previous = -1;
            held.clear();
        }
    };
    struct Key {
        Transform* target;
        AnimatedProperty property;
        bool operator==(const Key& o) const { return target == o.target && property == o.property; }
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return std::hash<const void*>()(k.target) ^ (static_cast<size_t>(k.property) * 0x9e3779b97f4a7c15ull);
        }
    };
    struct Sum {
        glm::vec3 value{0.f};
        float weight = 0.f;
    };
    using Pose = std::unordered_map<Key, Sum, KeyHash>;

    [[nodiscard]] ClipPtr Clip(const std::string& placeholder) const;
    [[nodiscard]] float StateLength(const AnimatorLayer& layer, int state) const;
    void BlendWeights(const AnimatorState& s, size_t& a, size_t& b, float& f) const;
    [[nodiscard]] static bool IsBlend(const AnimatorLayer& layer, int state);
    [[nodiscard]] float Advance(const AnimatorLayer& layer, int state, float time, float dt) const;
    [[nodiscard]] float StateSpeed(const AnimatorState& s) const;
    void SampleState(const AnimatorLayer& layer, int state, float time, float weight, Pose& pose);
    void SampleClip(const AnimationClip& clip, float time, float weight, Pose& pose);
    void SampleLayer(size_t layer, Pose& pose);
    static void SampleHeld(const std::vector<HeldValue>& held, float weight, Pose& pose);
    void HoldShownPose(size_t layer);
    Transform* Bind(const std::string& path);
    void ApplyValue(const Key& key, const glm::vec3& value, float weight);
    [[nodiscard]] int LayerOf(const std::string& state, int layer) const;
    void ResetLayers();

    std::shared_ptr<AnimatorOverrideController> overrides;
    std::map<std::string, float> parameters;
    std::vector<LayerRun> runs;
    std::unordered_map<std::string, Ref<Transform>> bindings;
    Pose scratch;
};

}  // namespace eng

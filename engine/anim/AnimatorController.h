#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/ComponentRegistry.h"

namespace eng {

struct BlendMotion {
    float threshold = 0.f;
    std::string clip;
};

// A state plays the clip named `clip` (a placeholder name that override sets can swap), or a 1D
// blend of clips along a float parameter; `speedParameter` multiplies its speed when set.
struct AnimatorState {
    std::string name;
    std::string clip;
    std::string blendParameter;
    std::vector<BlendMotion> blend;
    float speed = 1.f;
    std::string speedParameter;
};

struct AnimatorLayer {
    std::string name;
    float weight = 1.f;
    std::string defaultState;
    std::vector<AnimatorState> states;
    [[nodiscard]] int Find(const std::string& state) const;
};

// A character's (or a popup's) state machine: float parameters, layers of named states, and the
// clips the states name. JSON: {"parameters": {"Movement": 0}, "clips": {"Idle": "Anims/Idle", ...},
// "layers": [{"name", "weight", "defaultState", "states": [{"name", "clip" | "blend": {"parameter",
// "motions": [{"threshold", "clip"}]}, "speed", "speedParameter"}]}]}.
class AnimatorController {
public:
    std::map<std::string, float> parameters;
    std::map<std::string, ClipPtr> clips;
    std::vector<AnimatorLayer> layers;

    [[nodiscard]] static std::shared_ptr<const AnimatorController> Load(const std::string& resourcePath);
    // Null and a logged error with `file` and path when the JSON does not describe a controller:
    // a wrong type, an unknown key, a bad inline clip. A clip path that names no clip is logged and
    // that clip left out.
    [[nodiscard]] static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& j, const std::string& file);
    // Every loaded value, for comparing what two authored forms load to.
    [[nodiscard]] nlohmann::json Dump() const;
};

// A clip set: placeholder name -> the clip actually played.
class AnimatorOverrideController {
public:
    AnimatorOverrideController() = default;
    explicit AnimatorOverrideController(std::map<std::string, ClipPtr> base) : clips(std::move(base)) {}
    void Override(const std::string& placeholder, ClipPtr clip) { clips[placeholder] = std::move(clip); }
    [[nodiscard]] ClipPtr Get(const std::string& placeholder) const {
        auto it = clips.find(placeholder);
        return it == clips.end() ? nullptr : it->second;
    }
    [[nodiscard]] bool Contains(const std::string& placeholder) const { return clips.count(placeholder) > 0; }
    [[nodiscard]] const std::map<std::string, ClipPtr>& Clips() const { return clips; }

private:
    std::map<std::string, ClipPtr> clips;
};

struct ControllerRef {
    std::shared_ptr<const AnimatorController> controller;
};

template <>
struct FieldCodec<ControllerRef> {
    static void Copy(ControllerRef& d, const ControllerRef& s, const CloneMap&) { d = s; }
    static bool Load(const nlohmann::json& j, ControllerRef& out, const LoadContext&, std::string& error) {
        if (!j.is_string()) return error = "expected a controller resource path", false;
        out.controller = AnimatorController::Load(j.get<std::string>());
        if (!out.controller) return error = "missing controller '" + j.get<std::string>() + "'", false;
        return true;
    }
    static nlohmann::json Dump(const ControllerRef& r, const DumpContext&) {
        return r.controller ? r.controller->Dump() : nlohmann::json();
    }
};

// Clips are authored as their resource path ("Anims/Human/Walk"); null stands for no clip.
template <>
struct FieldCodec<ClipPtr> {
    static void Copy(ClipPtr& d, const ClipPtr& s, const CloneMap&) { d = s; }
    static bool Load(const nlohmann::json& j, ClipPtr& out, const LoadContext&, std::string& error) {
        if (j.is_null()) return out = nullptr, true;
        if (!j.is_string()) return error = "expected a clip resource path", false;
        out = AnimationClip::Load(j.get<std::string>());
        if (!out) return error = "missing clip '" + j.get<std::string>() + "'", false;
        return true;
    }
    static nlohmann::json Dump(const ClipPtr& c, const DumpContext&) { return c ? c->Dump() : nlohmann::json(); }
};

}  // namespace eng

#pragma once
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ContentFields.h"

namespace eng {

// What a track drives on the object at its path below the animator.
enum class AnimatedProperty { LocalPosition, LocalEuler, LocalScale, Active, Alpha, AnchoredPosition };
constexpr std::array<EnumMember<AnimatedProperty>, 6> EnumMembers(AnimatedProperty) {
    return {{{"localPosition", AnimatedProperty::LocalPosition},
             {"localRotation", AnimatedProperty::LocalEuler},
             {"localScale", AnimatedProperty::LocalScale},
             {"active", AnimatedProperty::Active},
             {"alpha", AnimatedProperty::Alpha},
             {"anchoredPosition", AnimatedProperty::AnchoredPosition}}};
}

struct Keyframe {
    float time = 0.f;
    glm::vec3 value{0.f};  // floats (alpha, active) use x
};

// Keys of one property of one object, interpolated linearly (Active steps).
struct AnimationTrack {
    std::string path;  // "" is the animator's own object, else a child path like "Hips/Spine"
    AnimatedProperty property = AnimatedProperty::LocalPosition;
    std::vector<Keyframe> keys;

    [[nodiscard]] glm::vec3 Sample(float time) const;
};

// A keyframed motion with a length. Loaded from assets/Resources/NAME.json
// ({"name", "length", "loop", "tracks": [{"path", "property", "keys": [[t, v], ...]}]}) or built in code.
class AnimationClip {
public:
    std::string name;
    float length = 1.f;
    bool loop = false;
    std::vector<AnimationTrack> tracks;

    [[nodiscard]] static std::shared_ptr<const AnimationClip> Load(const std::string& resourcePath);
    // Null and a logged error (with `file`) when the JSON does not describe a clip.
    [[nodiscard]] static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& j, const std::string& file);
    // The same for a clip written inside another file at `path`, errors going to `report`.
    [[nodiscard]] static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& j, const std::string& path,
                                                                 const ContentFields::Report& report);
    // Every loaded value, for comparing what two authored forms load to.
    [[nodiscard]] nlohmann::json Dump() const;
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace eng

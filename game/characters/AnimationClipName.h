#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "game/core/EnumUtil.h"

namespace game {

// The action-layer states every character's animator carries, one per member and named exactly
// like it; each plays a placeholder clip of the same name that skins and tasks override. "Empty"
// is the resting state that hands the body back to locomotion.
enum class AnimationClipName : int32_t {
    Angry = 0, Fix = 1, Fixed = 2, Fixing = 3, Idle = 4, Pick = 5, Pointing = 6, Punish = 7, Ready = 8,
    Run = 9, Setup = 10, Trigger = 11, TriggerEnd = 12, Use = 13, Wait = 14, Walk = 15, Win = 16,
    TriggerCamera = 17, DinhTrap = 18, Beaten = 19, DinhTrapSee = 20, Fear = 21, Sua = 22, DanhHoi = 23,
    Sleep = 24, Empty = 25, HideStart = 26, HideEnd = 27, Happy = 28, CryRun = 29, BeatenByCat = 30,
    BeatenByParrot = 31, BeatenByMonkey = 32, SkinPose = 33, DogCanPlayer = 34,
};

inline constexpr int kAnimationClipNameCount = 35;

constexpr std::array<EnumMember<AnimationClipName>, kAnimationClipNameCount> EnumMembers(AnimationClipName) {
    using A = AnimationClipName;
    return {{{"Angry", A::Angry},
             {"Fix", A::Fix},
             {"Fixed", A::Fixed},
             {"Fixing", A::Fixing},
             {"Idle", A::Idle},
             {"Pick", A::Pick},
             {"Pointing", A::Pointing},
             {"Punish", A::Punish},
             {"Ready", A::Ready},
             {"Run", A::Run},
             {"Setup", A::Setup},
             {"Trigger", A::Trigger},
             {"TriggerEnd", A::TriggerEnd},
             {"Use", A::Use},
             {"Wait", A::Wait},
             {"Walk", A::Walk},
             {"Win", A::Win},
             {"TriggerCamera", A::TriggerCamera},
             {"DinhTrap", A::DinhTrap},
             {"Beaten", A::Beaten},
             {"DinhTrapSee", A::DinhTrapSee},
             {"Fear", A::Fear},
             {"Sua", A::Sua},
             {"DanhHoi", A::DanhHoi},
             {"Sleep", A::Sleep},
             {"Empty", A::Empty},
             {"HideStart", A::HideStart},
             {"HideEnd", A::HideEnd},
             {"Happy", A::Happy},
             {"CryRun", A::CryRun},
             {"BeatenByCat", A::BeatenByCat},
             {"BeatenByParrot", A::BeatenByParrot},
             {"BeatenByMonkey", A::BeatenByMonkey},
             {"SkinPose", A::SkinPose},
             {"DogCanPlayer", A::DogCanPlayer}}};
}

// The state (and placeholder clip) name of a member.
[[nodiscard]] inline std::string ClipStateName(AnimationClipName name) {
    return std::string(EnumUtil::Name(name));
}

// Movement speed class of tasks and AI characters.
enum class Speed : int32_t { Walk = 0, Run = 1, None = 2, FastRun = 3 };

// Height of a pick or set-up animation.
enum class AnimHighEnum : int32_t { Custom = 0, High = 1, Low = 2 };

}  // namespace game

/*
 * Gives each ad placement a fixed number and a text name, so a new placement needs an enumerator,
 * a table row and a larger array size.
 */
#pragma once
#include <array>
#include <cstdint>

#include "game/core/EnumUtil.h"

namespace game {

// Where a rewarded video was asked for; reported to analytics by its name.
enum class AdLocation : std::int32_t {
    Generic = 0,
    PopupBooster = 1,
    PopupSkin = 2,
    SkinProgress = 3,
    GameWin = 4,
    GameLose = 5,
    UnlockSkin = 6,
    BoosterTangHinh = 7,
    BoosterHaste = 8,
    TrapVideo = 9,
};

// The unnamed parameter carries only its type, which lets overload resolution pick this table for
// AdLocation.
constexpr std::array<EnumMember<AdLocation>, 10> EnumMembers(AdLocation) {
    using L = AdLocation;
    // The outer braces open the std::array, the next pair its inner array, and each inner pair one
    // row.
    return {{{"Generic", L::Generic},
             {"PopupBooster", L::PopupBooster},
             {"PopupSkin", L::PopupSkin},
             {"SkinProgress", L::SkinProgress},
             {"GameWin", L::GameWin},
             {"GameLose", L::GameLose},
             {"UnlockSkin", L::UnlockSkin},
             {"BoosterTangHinh", L::BoosterTangHinh},
             {"BoosterHaste", L::BoosterHaste},
             {"TrapVideo", L::TrapVideo}}};
}

}  // namespace game

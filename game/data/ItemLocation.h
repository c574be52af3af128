#pragma once
#include <array>
#include <cstdint>

#include "game/core/EnumUtil.h"

namespace game {

// Where a change of an item amount came from. Passed with every earn and spend and reported to
// analytics by its name; 4 is reserved and has no name.
enum class ItemLocation : std::int32_t {
    Generic = 0,
    Cheat = 1,
    WinGame = 2,
    LoseGame = 3,
    PopupBooster = 5,
    WinGameMulti = 6,
    PopupSkin = 7,
};

constexpr std::array<EnumMember<ItemLocation>, 7> EnumMembers(ItemLocation) {
    using L = ItemLocation;
    return {{{"Generic", L::Generic},
             {"Cheat", L::Cheat},
             {"WinGame", L::WinGame},
             {"LoseGame", L::LoseGame},
             {"PopupBooster", L::PopupBooster},
             {"WinGameMulti", L::WinGameMulti},
             {"PopupSkin", L::PopupSkin}}};
}

}  // namespace game

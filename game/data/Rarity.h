#pragma once
#include <array>
#include <cstdint>

#include "game/core/EnumUtil.h"

namespace game {

// How rare a booster or skin card is: picks its colour and card background, which are named after
// the member ("Epic").
enum class Rarity : std::int32_t { None = 0, Common = 1, Uncommon = 2, Rare = 3, Epic = 4 };

constexpr std::array<EnumMember<Rarity>, 5> EnumMembers(Rarity) {
    using R = Rarity;
    return {{{"None", R::None},
             {"Common", R::Common},
             {"Uncommon", R::Uncommon},
             {"Rare", R::Rare},
             {"Epic", R::Epic}}};
}

}  // namespace game

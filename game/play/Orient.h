#pragma once
#include <array>

#include "game/core/EnumUtil.h"

namespace game {

// Device orientation, as the orientation watch of GameEventsSystem reports it.
enum class Orient { Portrait = 0, Landscape = 1 };

constexpr std::array<EnumMember<Orient>, 2> EnumMembers(Orient) {
    return {{{"Portrait", Orient::Portrait}, {"Landscape", Orient::Landscape}}};
}

}  // namespace game

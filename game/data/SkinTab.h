#pragma once
#include <cstdint>

namespace game {

// The two tabs of the skins shop: the player's skins and the pets'.
enum class SkinTab : std::int32_t { PlayerTab = 0, PetTab = 1 };

}  // namespace game

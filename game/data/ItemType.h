#pragma once
#include "game/data/ItemID.h"

namespace game {

// Tells what kind of skin an item is, by the skins the catalogue offers: the shop and the unlock
// popups ask it before equipping. False for everything when the catalogue cannot be loaded.
class ItemType {
public:
    [[nodiscard]] static bool IsPlayerSkin(ItemID id);
    [[nodiscard]] static bool IsPlayerPetSkin(ItemID id);

    ItemType() = delete;
};

}  // namespace game

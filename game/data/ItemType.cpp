/*
 * Answers both skin questions by looking the id up in the shared assets manager; a missing manager
 * or a null lookup gives false.
 */
#include "game/data/ItemType.h"

#include "game/data/GameAssetsManager.h"

namespace game {

bool ItemType::IsPlayerSkin(ItemID id) {
    const GameAssetsManager* assets = GameAssetsManager::Instance();
    return assets && assets->GetPlayerSkinData(id) != nullptr;
}

bool ItemType::IsPlayerPetSkin(ItemID id) {
    const GameAssetsManager* assets = GameAssetsManager::Instance();
    return assets && assets->GetPlayerPetSkinData(id) != nullptr;
}

}  // namespace game

/*
 * Answers the HUD's questions about the level by searching the scene's objects afresh on each
 * call, so no pointer is cached between calls.
 */
#include "game/ui/hud/LevelLookup.h"

#include <algorithm>

#include "engine/core/World.h"
#include "game/level/PrankToolBundle.h"
#include "game/play/GameManager.h"

namespace game {

PrankToolBundle* LevelLookup::BundleGiving(ItemID tool) {
    for (PrankToolBundle* bundle : eng::FindObjectsOfType<PrankToolBundle>()) {
        const auto& tools = bundle->Tools;
        if (std::any_of(tools.begin(), tools.end(), [tool](const ToolInfo& t) { return t.itemID == tool; }))
            return bundle;
    }
    return nullptr;
}

Item* LevelLookup::BundleOrItem(ItemID id) {
    // A bundle wins over a loose item with the same id; items are searched just when no bundle
    // gives it.
    if (PrankToolBundle* bundle = BundleGiving(id)) return bundle;
    for (Item* item : eng::FindObjectsOfType<Item>())
        if (item->itemID == id) return item;
    return nullptr;
}

bool LevelLookup::Playing() {
    const GameManager* game = GameManager::Instance();
    return game && game->state() == GameManager::GameState::Playing;
}

}  // namespace game

#pragma once
#include "game/data/ItemID.h"

namespace game {

class Item;
class PrankToolBundle;

// Finds the level's objects the HUD points the camera at, among the objects of the game scene.
class LevelLookup {
public:
    // The first bundle that gives `tool`, or none.
    [[nodiscard]] static PrankToolBundle* BundleGiving(ItemID tool);
    // The bundle giving `id`, else the level item that is `id`, or none.
    [[nodiscard]] static Item* BundleOrItem(ItemID id);
    // The game is being played (not warming up, paused or over).
    [[nodiscard]] static bool Playing();
};

}  // namespace game

#pragma once
#include "engine/core/ComponentRegistry.h"
#include "game/data/ItemID.h"

namespace game {

// One prank tool and a count: what a prank target needs to be set up, what a bundle gives and what
// the player carries.
struct ToolInfo {
    ItemID itemID = ItemID::None;
    int count = 0;

    ToolInfo() = default;
    ToolInfo(ItemID id, int numUse) : itemID(id), count(numUse) {}

    static void Describe(eng::FieldBuilder<ToolInfo, ToolInfo>& f) {
        f.Field("itemID", &ToolInfo::itemID).Field("count", &ToolInfo::count);
    }
};

}  // namespace game

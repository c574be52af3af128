/*
 * Keeps one count per tool id in a map, in which a missing id reads as zero. Put creates or raises
 * an entry, while the other calls look up with find, so asking about a tool does not add it.
 * SetupBehaviour sets the bare hands back to their full count if it runs again.
 */
#include "game/player/PlayerInventoryBehaviour.h"

#include <algorithm>

#include "game/level/PrankObjective.h"

namespace game {
void PlayerInventoryBehaviour::SetupBehaviour(PlayerController* /*player*/) { ToolCountById[ItemID::Hand] = kHandCount; }

int PlayerInventoryBehaviour::Put(const ToolInfo& t) { return Put(t.itemID, t.count); }

int PlayerInventoryBehaviour::Put(ItemID id, int count) { return ToolCountById[id] += count; }

int PlayerInventoryBehaviour::Take(const ToolInfo& t) {
    const auto it = ToolCountById.find(t.itemID);
    if (it == ToolCountById.end()) return 0;
    if (t.itemID == ItemID::Hand) return it->second;
    // Holding 2 and taking 3 leaves 0, and the entry stays in the map.
    it->second = std::max(0, it->second - t.count);
    return it->second;
}

bool PlayerInventoryBehaviour::IsSufficent(const ToolInfo& t) const {
    const auto it = ToolCountById.find(t.itemID);
    return it != ToolCountById.end() && it->second >= t.count;
}

bool PlayerInventoryBehaviour::IsSufficent(const std::vector<ToolInfo>& list) const {
    return std::all_of(list.begin(), list.end(), [this](const ToolInfo& t) { return IsSufficent(t); });
}

std::vector<ToolInfo> PlayerInventoryBehaviour::GetInfo(const PrankObjective& obj) const {
    std::vector<ToolInfo> held;
    for (const ToolInfo& t : obj.toolsRequired) held.emplace_back(t.itemID, Count(t.itemID));
    return held;
}

int PlayerInventoryBehaviour::Count(ItemID id) const {
    const auto it = ToolCountById.find(id);
    return it == ToolCountById.end() ? 0 : it->second;
}

}  // namespace game

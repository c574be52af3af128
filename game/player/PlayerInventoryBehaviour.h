#pragma once
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "game/data/ItemID.h"
#include "game/level/ToolInfo.h"

namespace game {

class PlayerController;
class PrankObjective;

// The prank tools the player holds in this level, by id. Bundles add to it when picked; a finished
// set-up takes what its target required. Bare hands (`Hand`) are always held and never used up.
class PlayerInventoryBehaviour : public eng::Component {
public:
    static constexpr int kHandCount = 9999;

    // Gives the player his bare hands.
    void SetupBehaviour(PlayerController* player);
    // Adds to the held count and returns the new count.
    int Put(const ToolInfo& t);
    int Put(ItemID id, int count);
    // Lowers the held count (not below 0) and returns it; 0 for a tool not held, Hand unchanged.
    int Take(const ToolInfo& t);
    [[nodiscard]] bool IsSufficent(const ToolInfo& t) const;
    // Every entry suffices; an empty list always does.
    [[nodiscard]] bool IsSufficent(const std::vector<ToolInfo>& list) const;
    // One entry per required tool of `obj`, in order, with the count the player holds of it.
    [[nodiscard]] std::vector<ToolInfo> GetInfo(const PrankObjective& obj) const;
    [[nodiscard]] int Count(ItemID id) const;

    std::map<ItemID, int> ToolCountById;
};

}  // namespace game

#include "game/level/PrankObjective.h"

#include <algorithm>


namespace game {
bool PrankObjective::IsCurrencyTrap() const {
    return std::any_of(toolsRequired.begin(), toolsRequired.end(),
                       [](const ToolInfo& t) { return t.itemID == ItemID::Tool_VideoReward; });
}

}  // namespace game

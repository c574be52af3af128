/*
 * Registers a prank target's authored fields on top of those of Item and recognises video-reward
 * traps. The state is not among the registered fields.
 */
#include "game/level/PrankObjective.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"

namespace game {
namespace {
const bool registered = eng::ComponentRegistry::Register<PrankObjective>("PrankObjective", [](auto& f) {
    f.template Base<Item>()
        .Field("toolsRequired", &PrankObjective::toolsRequired)
        .Field("PrankPoint", &PrankObjective::PrankPoint)
        .Field("TriggerType", &PrankObjective::TriggerType)
        .Field("triggerCollider", &PrankObjective::triggerCollider);
});
}

// One matching tool among several is enough, whatever its count; an empty list gives false.
bool PrankObjective::IsCurrencyTrap() const {
    return std::any_of(toolsRequired.begin(), toolsRequired.end(),
                       [](const ToolInfo& t) { return t.itemID == ItemID::Tool_VideoReward; });
}

}  // namespace game

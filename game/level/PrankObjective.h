#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

#include "game/level/Item.h"
#include "game/level/ToolInfo.h"

namespace game {

// Where a prank target's trap stands.
enum class PrankObjectiveState : int32_t { None = 0, Wait = 1, Ready = 2, DinhTrap = 3, Setup = 4, Use = 5 };

// How a ready trap springs: when the enemy sees it, or when he touches it.
enum class PrankTriggerType : int32_t { Seen = 0, Touch = 1 };

// A prank target of a level: the player sets its trap up with the tools it requires and the enemy
// springs it. So far only what scoring and the win condition read; the trap state machine comes
// with the level objects.
class PrankObjective : public Item {
public:
    static constexpr int kDefaultPrankPoint = 20;

    // Set up with the tool a rewarded video gives: such a trap never counts toward the win.
    [[nodiscard]] bool IsCurrencyTrap() const;

    // The trap is set up and waiting for the enemy.
    [[nodiscard]] bool IsReady() const { return state == PrankObjectiveState::Ready; }

    std::vector<ToolInfo> toolsRequired;
    int PrankPoint = kDefaultPrankPoint;
    PrankObjectiveState state = PrankObjectiveState::None;
    PrankTriggerType TriggerType = PrankTriggerType::Seen;
    // The volume the enemy's line of sight must meet for a Seen trap to count as seen.
    eng::Ref<eng::Collider> triggerCollider;
};

}  // namespace game

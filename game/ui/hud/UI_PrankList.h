#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/Singleton.h"
#include "game/ui/hud/UI_PrankToolInfoCell.h"

namespace game {

class PrankObjective;
class PrankToolBundle;

// The row of prank icons at the top of the game screen: one per prank of the level, showing the
// first tool it needs until that tool is picked, then the prank target, ticked once its trap is set.
// A level with more pranks than authored cells shows the first ones only.
class UI_PrankList : public Singleton<UI_PrankList> {
public:
    // The level's pranks (currency traps left out), in the order the cells show them.
    void SetData(const std::vector<eng::Ref<PrankObjective>>& pranks);
    // The icon a prank starts with: its own id when done bare-handed, else its first tool's.
    [[nodiscard]] static ItemID IconOf(const PrankObjective& prank);

    std::vector<eng::Ref<UI_PrankToolInfoCell>> toolCells;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnPlayerPickToolSuccess(PrankToolBundle* bundle);
    void OnPlayerUseToolSuccess(PrankObjective* objective);
    [[nodiscard]] int FirstPrankNeeding(ItemID tool) const;

    std::vector<eng::Ref<PrankObjective>> pranks;
};

}  // namespace game

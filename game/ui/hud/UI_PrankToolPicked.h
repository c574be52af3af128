#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/Singleton.h"
#include "game/ui/hud/ItemCell.h"

namespace game {

class PrankObjective;
class PrankToolBundle;

// The tools in the player's hands, as a row of icons under the prank list: a picked bundle adds its
// tools, a finished set-up takes the ones it used. The row is redrawn from the player's inventory at
// each pick and set-up, so it shows what he holds rather than a count of its own; bare hands are
// always held and never shown. More held tools than authored cells show the first ones only.
class UI_PrankToolPicked : public Singleton<UI_PrankToolPicked> {
public:
    // Redraws the row from the player's inventory (empty without a player).
    void Refresh();

    std::vector<eng::Ref<ItemCell>> cells;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnPlayerPickToolSuccess(PrankToolBundle* bundle);
    void OnPlayerUseToolSuccess(PrankObjective* objective);
    [[nodiscard]] static std::vector<ItemID> HeldTools();
};

}  // namespace game

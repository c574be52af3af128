#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/level/ToolInfo.h"
#include "game/core/Singleton.h"
#include "game/ui/hud/ItemCell.h"

namespace game {

class PrankObjective;
class PrankToolBundle;

// The tools in the player's hands, as a row of icons under the prank list, each with how many of
// that tool he holds ("x2"): a picked bundle adds its tools, a finished set-up takes the ones it
// used. The row is redrawn from the player's inventory at each pick and set-up, so it shows what he
// holds rather than a count of its own; bare hands are always held and never shown. More held tools
// than authored cells show the first ones only.
class UI_PrankToolPicked : public Singleton<UI_PrankToolPicked> {
public:
    // Redraws the row from the player's inventory (empty without a player).
    void Refresh();

    // What a cell's label shows for `count` held tools of its kind.
    [[nodiscard]] static std::string CountText(int count);

    std::vector<eng::Ref<ItemCell>> cells;
    // The count label of each cell, index for index (a cell without one shows its icon only).
    std::vector<eng::Ref<eng::Text>> txtCounts;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnPlayerPickToolSuccess(PrankToolBundle* bundle);
    void OnPlayerUseToolSuccess(PrankObjective* objective);
    [[nodiscard]] static std::vector<ToolInfo> HeldTools();
    void ShowCount(size_t index, int count);
};

}  // namespace game

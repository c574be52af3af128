#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/data/ItemID.h"
#include "game/player/SkinData.h"

namespace game {

// One skin in the shop's list: its portrait (grey while not owned), its name and the marker of the
// skin worn. Tapping it announces the choice on the hub (OnPlayerSwitchSkin or OnPlayerSwitchPet);
// the shop listens and selects it. Cells are pooled copies of the shop's template cell.
class PopupSkinsCell : public eng::Component {
public:
    // Keeps the record, names the cell, binds the tap and refreshes the look.
    void Setup(const SkinData& data);
    // Greyscale unless owned, the portrait (invisible for "no pet"), the worn marker.
    void Refresh();
    // Raises the hub's switch event for this cell's skin.
    void Choose() const;

    [[nodiscard]] ItemID skinId() const { return skinData.SkinId; }
    [[nodiscard]] bool IsPet() const;

    eng::Ref<eng::Image> img_icon;
    eng::Ref<eng::Image> img_UsingMarker;
    eng::Ref<eng::Text> tmp_skinName;
    eng::Ref<eng::Button> btn_ChooseSkin;
    SkinData skinData;
};

}  // namespace game

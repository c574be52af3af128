#pragma once
#include "engine/ui/Image.h"
#include "game/core/CustomButton.h"
#include "game/level/ToolInfo.h"

namespace game {

class PrankObjective;

// One tool button of the game screen's tool panels. On the pick panel it only shows the tool; on
// the use panel holding it shows where the tool lies, and the special video tool is handed over
// (through a rewarded video from level 2 on) and used at once.
class ButtonToolCell : public eng::Component {
public:
    // The first levels give the video tool without a video.
    static constexpr int kFreeVideoToolLevels = 2;

    void SetInfoPick(const ToolInfo& info);
    void SetInfoUse(PrankObjective* obj, const ToolInfo& info);
    void OnClickOnButtonDown();
    void OnZoomPrankTool(bool isZoom);

    ItemID itemID = ItemID::None;
    eng::Ref<eng::Image> img_Icon;
    eng::Ref<CustomButton> btn_PickTool;

private:
    void ShowIcon(ItemID id);
    static void GiveVideoTool();
};

}  // namespace game

#pragma once
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/data/BoosterItemInfo.h"

namespace game {

class PopupBoosterIngame;

// One card of the booster popup: the booster's picture and name in its rarity's colours, bought
// with coins or with a rewarded video. Buying grants the booster to the player and closes the
// popup; the popup lets only one card grant per showing.
class BoosterCell : public eng::Component {
public:
    // Fills the card with `info`; `owner` decides whether a purchase may still grant and when the
    // card's punch starts.
    void Init(const BoosterItemInfo& info, PopupBoosterIngame& owner);
    void OnPurchase();
    void OnVideo();

    eng::Ref<eng::Button> btn_Purchase;
    eng::Ref<eng::Button> btn_video;
    eng::Ref<eng::Text> tmp_name;
    eng::Ref<eng::Image> img_icon;
    eng::Ref<eng::Text> tmp_price;
    eng::Ref<eng::Image> img_card_bg;

    Rarity rarity = Rarity::None;
    BoosterItemInfo boosterInfo;

private:
    void OnSuccess();
    void Punch(float delay);

    eng::Ref<PopupBoosterIngame> popup;
};

}  // namespace game

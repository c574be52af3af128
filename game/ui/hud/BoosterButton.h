#pragma once
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "game/data/ItemID.h"

namespace game {

// The in-level booster offer: a button with a ring that runs out over the offer's time. A free
// offer pauses the level until the player takes it; a paid one costs a rewarded video and simply
// runs out. One offer grants at most one booster, however often it is tapped.
class BoosterButton : public eng::Component {
public:
    static constexpr float kFreePauseDelay = 0.1f;

    // Offers `id` for `duration` seconds of game time.
    void Show(ItemID id, float duration, bool free);
    void OnClick();
    // Grants the offered booster to the player and ends the offer.
    void OnSuccess();
    void Hide();
    // Whether a free offer shows and waits for its tap.
    [[nodiscard]] bool OffersFree() const;

    eng::Ref<eng::Image> img_bg;
    eng::Ref<eng::Button> btn;
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Image> progress;
    eng::Ref<eng::GameObject> img_vid;
    eng::Ref<eng::GameObject> rct_FreeHighlight;

    ItemID itemID = ItemID::None;
    bool isFree = false;

private:
    eng::Routine IEPauseForFreeOffer();
    void OnVideoUnavailable();

    // The offer has been taken (or is being paid for by a video): later taps do nothing.
    bool taken = false;
};

}  // namespace game

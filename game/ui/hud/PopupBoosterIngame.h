#pragma once
#include <vector>

#include "engine/ui/Text.h"
#include "game/ui/Popup.h"
#include "game/ui/hud/BoosterCell.h"

namespace game {

// The booster shop of a level: cards for the active boosters (coins or a video each) and 300 coins
// for a video. It grants at most one booster per showing; closing it puts the level back in play.
class PopupBoosterIngame : public Popup {
public:
    static constexpr int kRewardCoins = 300;
    static constexpr float kCoinCountSeconds = 2.f;

    void OnShow() override;
    void Close() override;
    // The next stagger of the cards' punches: 5, 7, 9, 3, 5 ... seconds.
    [[nodiscard]] float DelayAnim();
    // Claims this showing's one grant; false once a card has granted.
    [[nodiscard]] bool TakeGrant();
    [[nodiscard]] bool CanGrant() const { return !granted; }

    std::vector<eng::Ref<BoosterCell>> Cells;
    eng::Ref<eng::Button> btn_continue;
    eng::Ref<eng::Button> btn_rewardCoin;
    eng::Ref<eng::Transform> tr_btnRw;
    eng::Ref<eng::Text> tmp_continue;
    eng::Ref<eng::Text> tmp_curMoney;

protected:
    void OnEnable() override;

private:
    void OnRewardCoins();
    void PayRewardCoins();

    float delayAnim = 0.f;
    bool granted = false;
    bool rewardTaken = false;
};

}  // namespace game

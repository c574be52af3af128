/*
 * Runs the booster shop shown during a level. OnEnable starts the looping animations, while OnShow
 * opens a new round: it clears both flags, binds the buttons and hands each card a booster. The
 * cards call back through CanGrant and TakeGrant, which share the granted flag, and close the
 * popup after a grant. The coin reward has its own flag, so taking it does not use up the booster
 * grant.
 */
#include "game/ui/hud/PopupBoosterIngame.h"

#include <cmath>
#include <fmt/format.h>

#include "engine/tween/Tweens.h"
#include "game/data/BoosterManager.h"
#include "game/data/ItemManager.h"
#include "game/data/UserData.h"
#include "game/play/GameEventsSystem.h"
#include "game/play/GameManager.h"
#include "game/ui/PopupManager.h"
#include "game/ui/PopupMessage.h"
#include "game/ui/hud/RewardedVideo.h"

namespace game {
namespace {
ItemManager* Items() {
    UserData* userData = UserData::Instance();
    return userData ? userData->itemManager.Get() : nullptr;
}
}  // namespace

float PopupBoosterIngame::DelayAnim() {
    // The first call makes the total 2 and returns 5; the fourth makes it 8, which wraps to 0 and
    // returns 3. The total is not reset by OnShow, so the stagger carries on from one showing to
    // the next.
    delayAnim += 2.f;
    return std::fmod(delayAnim, 8.f) + 3.f;
}

bool PopupBoosterIngame::TakeGrant() {
    if (granted) return false;
    granted = true;
    return true;
}

void PopupBoosterIngame::OnEnable() {
    eng::Transform* reward = tr_btnRw.Get();
    if (reward) {
        eng::Tweens::Kill(static_cast<const eng::Object*>(reward));
        reward->SetLocalScale(glm::vec3(1.f));
        eng::Tweens::PunchScale(*reward, glm::vec3(0.1f), 0.6f, 1, 1.f)
            ->SetDelay(DelayAnim())
            .SetLoops(-1)
            .SetUpdate(true)
            .SetTarget(*this);
    }
    eng::Ref<eng::Text> label = tmp_continue;
    if (eng::Text* t = label.Get()) t->color.a = 1.f;
    // The label fades from 1 to 0.1 in 2 seconds and back in another 2, without end. The lambda
    // holds a Ref to the text, not this popup.
    eng::Tweens::Value(1.f, 0.1f, 2.f, [label](float a) {
        if (eng::Text* t = label.Get()) t->color.a = a;
    })->SetLoops(-1, eng::LoopType::Yoyo).SetUpdate(true).SetTarget(*this);
}

void PopupBoosterIngame::OnShow() {
    Popup::OnShow();
    granted = false;
    rewardTaken = false;
    if (eng::Button* b = btn_rewardCoin.Get()) b->gameObject().SetActive(true);
    const ItemManager* items = Items();
    if (eng::Text* t = tmp_curMoney.Get()) t->text = fmt::format("{}", items ? items->Item(ItemID::Coin) : 0);
    Bind(btn_continue, [this] { Close(); });
    Bind(btn_rewardCoin, [this] { OnRewardCoins(); });
    const std::vector<BoosterItemInfo> boosters = BoosterManager::GetActiveBoosters();
    // The shorter of the two lists decides: with three cards and five boosters, the last two
    // boosters are not offered.
    for (size_t i = 0; i < Cells.size() && i < boosters.size(); ++i)
        if (Cells[i]) Cells[i]->Init(boosters[i], *this);
}

void PopupBoosterIngame::OnRewardCoins() {
    if (rewardTaken) return;
    // Set before the video starts and cleared only by OnShow, so the coin reward can be tried once
    // per showing; a failed video hides its button too.
    rewardTaken = true;
    eng::Ref<PopupBoosterIngame> self(this);
    RewardedVideo::Show(
        "PopupBooster",
        [self] {
            if (PopupBoosterIngame* p = self.Get()) p->PayRewardCoins();
        },
        [self] {
            GameEventsSystem::OnAdsRewardEnd.Invoke(false);
            if (PopupManager* popups = PopupManager::Instance())
                popups->OpenPopup<PopupMessage>(PopupID::PopupMessage, [](PopupMessage& m) {
                    m.SetData("Sorry!", "Video reward is not available now, please try again!", nullptr, nullptr,
                              "Yes", "No");
                });
            if (PopupBoosterIngame* p = self.Get(); p && p->btn_rewardCoin)
                p->btn_rewardCoin->gameObject().SetActive(false);
        });
}

void PopupBoosterIngame::PayRewardCoins() {
    GameEventsSystem::OnAdsRewardEnd.Invoke(true);
    ItemManager* items = Items();
    // Read before EarnItem adds the reward, so the counter starts at the old balance: with 120
    // coins it runs from 120 to 420. The balance itself changes at once and does not wait for the
    // 2 second count.
    const int coins = items ? items->Item(ItemID::Coin) : 0;
    eng::Ref<eng::Text> money = tmp_curMoney;
    eng::Tweens::Counter(coins, coins + kRewardCoins, kCoinCountSeconds, [money](const std::string& v) {
        if (eng::Text* t = money.Get()) t->text = v;
    })->SetUpdate(true).SetTarget(*this);
    if (items) items->EarnItem(ItemID::Coin, kRewardCoins, ItemLocation::PopupBooster);
    if (eng::Button* b = btn_rewardCoin.Get()) b->gameObject().SetActive(false);
}

void PopupBoosterIngame::Close() {
    Popup::Close();
    // The continue button and a card's grant both come through here, so either way the game state
    // returns to Playing.
    if (GameManager* game = GameManager::Instance()) game->SetState(GameManager::GameState::Playing);
}

}  // namespace game

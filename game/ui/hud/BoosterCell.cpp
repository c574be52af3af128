/*
 * Fills one card of the booster popup and sells its booster. Init copies the booster's data, draws
 * the card and shows either the coin or the video button. Both buttons first ask the popup whether
 * a grant is still open, then take the payment, and meet in OnSuccess, which claims the grant,
 * announces the booster and closes the popup. The check before payment and the claim after it are
 * separate because a video can end long after it was started.
 */
#include "game/ui/hud/BoosterCell.h"

#include <fmt/format.h>

#include "engine/tween/Tweens.h"
#include "game/data/GameAssetsManager.h"
#include "game/data/ItemManager.h"
#include "game/data/SpriteManager.h"
#include "game/data/UserData.h"
#include "game/play/GameEventsSystem.h"
#include "game/play/GameManager.h"
#include "game/play/MarketingMode.h"
#include "game/ui/PopupManager.h"
#include "game/ui/PopupMessage.h"
#include "game/ui/hud/ItemCell.h"
#include "game/ui/hud/PopupBoosterIngame.h"
#include "game/ui/hud/RewardedVideo.h"

namespace game {
namespace {
void Message(const std::string& text) {
    if (PopupManager* popups = PopupManager::Instance())
        popups->OpenPopup<PopupMessage>(PopupID::PopupMessage, [text](PopupMessage& m) {
            m.SetData("Sorry!", text, nullptr, nullptr, "Yes", "No");
        });
}

// Shows the button with `action` as its sole listener, so a card that is filled again does not
// keep the action of its earlier booster.
void Offer(const eng::Ref<eng::Button>& button, std::function<void()> action) {
    eng::Button* b = button.Get();
    if (!b) return;
    b->gameObject().SetActive(true);
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener(std::move(action));
}
}  // namespace

void BoosterCell::Init(const BoosterItemInfo& info, PopupBoosterIngame& owner) {
    popup = eng::Ref<PopupBoosterIngame>(&owner);
    // Each call to DelayAnim moves the popup's stagger on, so cards filled one after the other
    // punch at different times.
    Punch(owner.DelayAnim());
    boosterInfo = info;
    rarity = info.rarity;
    if (eng::Text* t = tmp_name.Get()) {
        t->text = info.itemName;
        if (const GameAssetsManager* assets = GameAssetsManager::Instance()) t->color = assets->GetColorRarity(rarity);
    }
    if (eng::Text* t = tmp_price.Get()) t->text = fmt::format("{}", info.Price);
    if (eng::Image* bg = img_card_bg.Get()) bg->SetSprite(ItemCell::Borrow(SpriteManager::GetCardBg(rarity)));
    const SpriteManager* sprites = SpriteManager::Instance();
    if (eng::Image* i = img_icon.Get()) i->SetSprite(ItemCell::Borrow(sprites ? sprites->GetSprite(info.itemId, 0) : nullptr));
    // Both buttons are hidden first, since the card may have shown the other kind of offer before;
    // Offer then turns on just the one that fits.
    if (eng::Button* b = btn_Purchase.Get()) b->gameObject().SetActive(false);
    if (eng::Button* b = btn_video.Get()) b->gameObject().SetActive(false);
    if (info.isVideo)
        Offer(btn_video, [this] { OnVideo(); });
    else
        Offer(btn_Purchase, [this] { OnPurchase(); });
}

void BoosterCell::Punch(float delay) {
    eng::Image* bg = img_card_bg.Get();
    if (!bg) return;
    eng::Transform& t = bg->transform();
    // The endless punch below is targeted at this same transform, so a refill ends the old loop
    // here. The scale is then put back to 1, as the loop may have been cut off in mid-punch.
    eng::Tweens::Kill(static_cast<const eng::Object*>(&t));
    t.SetLocalScale(glm::vec3(1.f));
    eng::Tweens::PunchScale(t, glm::vec3(0.1f), 0.6f, 1, 1.f)->SetDelay(delay).SetLoops(-1).SetUpdate(true).SetTarget(t);
}

void BoosterCell::OnVideo() {
    PopupBoosterIngame* owner = popup.Get();
    if (!owner || !owner->CanGrant()) return;
    eng::Ref<BoosterCell> self(this);
    RewardedVideo::Show(
        "PopupBooster",
        [self] {
            if (BoosterCell* c = self.Get()) c->OnSuccess();
        },
        [] {
            GameEventsSystem::OnAdsRewardEnd.Invoke(false);
            Message("Video reward is not available now, please try again!");
        });
}

void BoosterCell::OnPurchase() {
    PopupBoosterIngame* owner = popup.Get();
    // Checked before any coins are spent, so a card pressed after another has granted costs
    // nothing.
    if (!owner || !owner->CanGrant()) return;
    // In marketing mode the booster is granted without touching the coins.
    if (MarketingMode::MarketingOn()) return OnSuccess();
    UserData* userData = UserData::Instance();
    ItemManager* items = userData ? userData->itemManager.Get() : nullptr;
    if (items && items->SpendItem(ItemID::Coin, boosterInfo.Price, ItemLocation::PopupBooster)) return OnSuccess();
    const int owned = items ? items->Item(ItemID::Coin) : 0;
    // With a price of 500 and 120 coins owned, the message asks for 380 more; without an item
    // manager it names the full price.
    Message(fmt::format("You need {} more to purchase!", boosterInfo.Price - owned));
}

// One booster per showing: a second card, or a video answering late, grants nothing more.
void BoosterCell::OnSuccess() {
    PopupBoosterIngame* owner = popup.Get();
    // TakeGrant both tests and claims, so of two successes in one showing the second stops here,
    // before the event is raised.
    if (!owner || !owner->TakeGrant()) return;
    GameEventsSystem::OnAdsRewardEnd.Invoke(true);
    const GameManager* game = GameManager::Instance();
    GameEventsSystem::OnPlayerActiveBooster.Invoke(game ? game->pController.Get() : nullptr, boosterInfo.itemId);
    owner->Close();
}

}  // namespace game

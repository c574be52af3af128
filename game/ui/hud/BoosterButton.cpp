/*
 * Runs one timed booster offer on a button. Show sets up the look, the tap handler and a ring
 * tween whose completion hides the button; a free offer also starts a routine that pauses the
 * level. A tap goes to OnClick, which grants a free booster at once or plays a video first, and
 * both paths end in OnSuccess, which announces the booster, counts it and hides the button. The
 * taken flag ties these steps together: it blocks second taps and stops the delayed pause.
 */
#include "game/ui/hud/BoosterButton.h"

#include "engine/core/Log.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/tween/Tweens.h"
#include "game/data/ItemIDNames.h"
#include "game/data/ItemManager.h"
#include "game/data/SpriteManager.h"
#include "game/data/UserData.h"
#include "game/play/GameEventsSystem.h"
#include "game/play/GameManager.h"
#include "game/ui/PopupManager.h"
#include "game/ui/PopupMessage.h"
#include "game/ui/hud/ItemCell.h"
#include "game/ui/hud/RewardedVideo.h"

namespace game {
namespace {
void SetActive(eng::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}
}  // namespace

void BoosterButton::Show(ItemID id, float duration, bool free) {
    SetActive(rct_FreeHighlight.Get(), free);
    SetActive(img_bg ? &img_bg->gameObject() : nullptr, free);
    SetActive(img_vid.Get(), !free);
    itemID = id;
    isFree = free;
    taken = false;
    // The old listeners go first, because Show can run again on the same button and one tap must
    // not call OnClick twice.
    if (eng::Button* b = btn.Get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([this] { OnClick(); });
        b->gameObject().SetActive(true);
    }
    const SpriteManager* sprites = SpriteManager::Instance();
    if (eng::Image* i = icon.Get()) i->SetSprite(ItemCell::Borrow(sprites ? sprites->GetSprite(id, 0) : nullptr));
    // The ring tween below has this component as its target, so this ends an earlier offer's
    // countdown before its completion can hide the new offer.
    eng::Tweens::Kill(static_cast<const eng::Object*>(this));
    eng::Ref<eng::Image> ring = progress;
    eng::Ref<BoosterButton> self(this);
    const float from = ring ? ring->fillAmount : 1.f;
    eng::Tweens::Value(from, 0.f, duration,
                       [ring](float amount) {
                           if (eng::Image* r = ring.Get()) r->fillAmount = amount;
                       })
        ->OnComplete([self] {
            if (BoosterButton* b = self.Get()) b->Hide();
        })
        .SetTarget(*this);
    if (free) eng::StartRoutine(*this, IEPauseForFreeOffer());
}

// Checks taken only after the wait: a tap within the first 0.1 seconds has already ended the
// offer, and pausing then would leave the level stopped with no button to resume it.
eng::Routine BoosterButton::IEPauseForFreeOffer() {
    co_yield eng::WaitForSecondsRealtime{kFreePauseDelay};
    if (GameManager* game = GameManager::Instance(); game && !taken) game->PauseGame();
}

void BoosterButton::OnClick() {
    if (taken) return;
    // Set before the video starts, so taps made while it loads or plays return above; only
    // OnVideoUnavailable clears it again for the same offer.
    taken = true;
    GameManager* game = GameManager::Instance();
    if (game && game->state() == GameManager::GameState::Paused) game->UnpauseGame();
    if (isFree) return OnSuccess();
    // The video answers later, perhaps after this button is gone, so the callbacks hold a Ref and
    // check it instead of capturing this.
    eng::Ref<BoosterButton> self(this);
    RewardedVideo::Show(
        "PopupBooster",
        [self] {
            if (BoosterButton* b = self.Get()) b->OnSuccess();
        },
        [self] {
            if (BoosterButton* b = self.Get()) b->OnVideoUnavailable();
        });
}

void BoosterButton::OnVideoUnavailable() {
    // The offer stays open (its ring still runs) so the player may try the video again.
    taken = false;
    GameEventsSystem::OnAdsRewardEnd.Invoke(false);
    if (PopupManager* popups = PopupManager::Instance())
        popups->OpenPopup<PopupMessage>(PopupID::PopupMessage, [](PopupMessage& m) {
            m.SetData("Sorry!", "Video reward is not available now, please try again!", nullptr, nullptr, "Yes", "No");
        });
}

void BoosterButton::OnSuccess() {
    eng::Log::Info("Booster: {} granted{}", EnumUtil::Name(itemID), isFree ? " (free offer)" : "");
    GameEventsSystem::OnAdsRewardEnd.Invoke(true);
    const GameManager* game = GameManager::Instance();
    GameEventsSystem::OnPlayerActiveBooster.Invoke(game ? game->pController.Get() : nullptr, itemID);
    UserData* userData = UserData::Instance();
    if (ItemManager* items = userData ? userData->itemManager.Get() : nullptr; items && items->itemData) {
        ++items->itemData->boosterUsedCount;
        items->Save();
    }
    Hide();
}

void BoosterButton::Hide() {
    // Also set when the ring runs out untouched, so a closed offer takes no tap and OffersFree
    // turns false.
    taken = true;
    eng::Tweens::Kill(static_cast<const eng::Object*>(this));
    eng::StopAllRoutines(*this);
    if (eng::Button* b = btn.Get()) b->gameObject().SetActive(false);
}

bool BoosterButton::OffersFree() const {
    const eng::Button* b = btn.Get();
    return isFree && !taken && b && b->gameObject().activeInHierarchy();
}

}  // namespace game

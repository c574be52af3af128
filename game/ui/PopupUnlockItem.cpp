/*
 * Shows one skin's model and runs the claim or video offer for it. Setup only stores the item,
 * pose and location and picks the buttons; OnShow then builds the model from them, so Setup has to
 * come first. Claiming or declining just closes the popup, and the inventory changes only through
 * the two video outcomes.
 */
#include "game/ui/PopupUnlockItem.h"

#include "engine/core/GameObject.h"
#include "game/data/ItemManager.h"
#include "game/data/ItemType.h"
#include "game/data/UserData.h"
#include "game/play/GameEventsSystem.h"
#include "game/ui/PopupManager.h"
#include "game/ui/PopupMessage.h"

namespace game {
namespace {

ItemManager* Items() {
    UserData* userData = UserData::Instance();
    return userData ? userData->itemManager.Get() : nullptr;
}

void SetShown(const eng::Ref<eng::Button>& button, bool shown) {
    if (eng::Button* b = button.Get()) b->gameObject().SetActive(shown);
}

}  // namespace

void PopupUnlockItem::Awake() {
    Popup::Awake();
    Bind(btn_claim, [this] { Close(); });
    Bind(btn_loseIt, [this] { Close(); });
    Bind(btn_watchVideo, [this] { WatchVideo(); });
}

void PopupUnlockItem::OnDestroy() { go_currentSkin.Clear(); }

void PopupUnlockItem::Setup(ItemID item, AnimationClipName poseClipName, bool isVideo, ItemLocation _location) {
    itemToShow = item;
    clipToPlay = poseClipName;
    location = _location;
    ShowButtons(isVideo);
}

void PopupUnlockItem::ShowButtons(bool isVideo) {
    SetShown(btn_claim, !isVideo);
    SetShown(btn_watchVideo, isVideo);
    SetShown(btn_loseIt, isVideo);
}

void PopupUnlockItem::OnShow() {
    Popup::OnShow();
    // The id picks the pivot: 7999 stands on the player's, 8000 on the pet's.
    const bool pet = static_cast<int>(itemToShow) >= kPetSkinsFrom;
    go_currentSkin.Show(itemToShow, (pet ? tr_pivotPet : tr_pivotPlayer).Get(), clipToPlay);
    PlayUnlockEffect();
}

void PopupUnlockItem::PlayUnlockEffect() {
    if (eng::ParticleSystem* effect = par_unlockEffect.Get()) effect->Play();
    PlaySound("UnlockSkin");
    if (eng::Animator* a = anim_unlock.Get()) a->Play("Unlock");
}

void PopupUnlockItem::WatchVideo() {
    // The callbacks hold a Ref and test it when the video ends, so a result that finds no popup is
    // dropped instead of using a dangling this.
    const eng::Ref<PopupUnlockItem> self(this);
    auto success = [self] {
        if (PopupUnlockItem* popup = self.Get()) popup->OnVideoWatched();
    };
    auto fail = [self] {
        if (PopupUnlockItem* popup = self.Get()) popup->OnVideoFailed();
    };
    // With no video function set, the offer fails at once through the same path as a failed video.
    if (videoReward) videoReward("UnlockSkin", success, fail);
    else fail();
}

void PopupUnlockItem::OnVideoWatched() {
    ItemManager* items = Items();
    if (!items || !items->itemData) return;
    items->EarnItem(itemToShow, 1, location);
    const bool pet = ItemType::IsPlayerPetSkin(itemToShow);
    (pet ? items->itemData->usingPlayerPet : items->itemData->usingSkin) = itemToShow;
    // Saving after both the grant and the worn field are set puts both into what is written.
    items->Save();
    // Leaves claim as the one button shown, so the finished offer cannot start another video.
    ShowButtons(false);
    PlayUnlockEffect();
}

// The progress is left at full unsaved: the next save of the inventory writes it.
void PopupUnlockItem::OnVideoFailed() {
    GameEventsSystem::OnAdsRewardEnd.Invoke(false);
    if (ItemManager* items = Items(); items && items->itemData) items->itemData->progressionSkin = kFullProgress;
    if (PopupManager* popups = PopupManager::Instance())
        popups->OpenPopup<PopupMessage>(PopupID::PopupMessage, [](PopupMessage& m) {
            m.SetData("Sorry!", "Video reward is not available now, please try next time!", [] {}, nullptr, "Yes",
                      "No");
        });
}

}  // namespace game

/*
 * Runs the skins shop around one selection, _curSkinData. SetCurTab rebuilds the cell list and
 * selects the worn skin; switch events select another, and both end in SetCurSkinData, which
 * updates prices, wears an owned skin, shows the model and refreshes the cells. The price buttons
 * lead through TryUnlock to CompleteUnlock, directly for coins and after enough videos for ads.
 * curCoin holds the last coin amount, from which the label counts to the next.
 */
#include "game/ui/PopupSkins.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/EnumUtil.h"
#include "game/core/ObjectPoolManager.h"
#include "game/data/GameAssetsManager.h"
#include "game/data/ItemIDNames.h"
#include "game/data/ItemManager.h"
#include "game/data/ItemType.h"
#include "game/data/UserData.h"
#include "game/play/GameEventsSystem.h"
#include "game/ui/PopupManager.h"
#include "game/ui/PopupMessage.h"
#include "game/ui/PopupUnlockItem.h"

namespace game {
namespace {

ItemManager* Items() {
    UserData* userData = UserData::Instance();
    return userData ? userData->itemManager.Get() : nullptr;
}

// The first entry of the prices paid in `currency`.
std::optional<ItemValue> PriceIn(const SkinData& data, ItemID currency) {
    // If a skin lists two prices in the same currency, the later one is ignored.
    for (const ItemValue& price : data.prices)
        if (price.item == currency) return price;
    return std::nullopt;
}

void Tell(const std::string& title, const std::string& message) {
    if (PopupManager* popups = PopupManager::Instance())
        popups->OpenPopup<PopupMessage>(PopupID::PopupMessage, [title, message](PopupMessage& m) {
            m.SetData(title, message, nullptr, nullptr, "Yes", "No");
        });
}

}  // namespace

void PopupSkins::Awake() {
    Popup::Awake();
    Bind(btn_Close, [this] {
        PlaySound("BtnClose");
        Close();
    });
    Bind(btn_Unlock_OK, [this] { DismissBanner(); });
    Bind(btnTabPlayer, [this] { SetCurTab(SkinTab::PlayerTab); });
    Bind(btnTabPet, [this] { SetCurTab(SkinTab::PetTab); });
    // Registered from Awake to OnDestroy and not just while shown, so coin changes also arrive
    // while the shop is hidden.
    if (ItemManager* items = Items()) items->OnItemChange.AddListener(this, &PopupSkins::OnItemChange);
}

void PopupSkins::OnDestroy() {
    if (ItemManager* items = Items()) items->OnItemChange.RemoveListener(this, &PopupSkins::OnItemChange);
    go_currentSkin.Clear();
}

// Switch events are heard only while the popup is enabled; a hidden shop does not react to them.
// Each listener added here is removed in OnDisable.
void PopupSkins::OnEnable() {
    GameEventsSystem::OnPlayerSwitchSkin.AddListener(this, &PopupSkins::OnSwitchSkin);
    GameEventsSystem::OnPlayerSwitchPet.AddListener(this, &PopupSkins::OnSwitchPet);
}

void PopupSkins::OnDisable() {
    GameEventsSystem::OnPlayerSwitchSkin.RemoveListener(this, &PopupSkins::OnSwitchSkin);
    GameEventsSystem::OnPlayerSwitchPet.RemoveListener(this, &PopupSkins::OnSwitchPet);
    Popup::OnDisable();
}

void PopupSkins::OnShow() {
    Popup::OnShow();
    // Each opening starts on the player tab, which also reloads coins, cells and the worn skin.
    SetCurTab(SkinTab::PlayerTab);
}

void PopupSkins::OnSwitchSkin(ItemID id) {
    const GameAssetsManager* assets = GameAssetsManager::Instance();
    // The event carries just an id; the prices come from the catalogue. An unknown id keeps the
    // current selection.
    if (const SkinData* data = assets ? assets->GetPlayerSkinData(id) : nullptr) SetCurSkinData(*data);
    else eng::Log::Warning("Skins shop: {} is no player skin of the catalogue", static_cast<int>(id));
}

void PopupSkins::OnSwitchPet(ItemID id) {
    const GameAssetsManager* assets = GameAssetsManager::Instance();
    if (const SkinData* data = assets ? assets->GetPlayerPetSkinData(id) : nullptr) SetCurSkinData(*data);
    else eng::Log::Warning("Skins shop: {} is no pet skin of the catalogue", static_cast<int>(id));
}

void PopupSkins::StyleTab(const eng::Ref<eng::Button>& button, bool on) const {
    eng::Button* b = button.Get();
    if (auto* image = b ? dynamic_cast<eng::Image*>(b->targetGraphic.Get()) : nullptr) image->sprite = on ? tab_on : tab_off;
}

// The cells are rebuilt before the worn skin is selected, because SetCurSkinData refreshes
// whatever allCells holds. Without the managers only the tab images change.
void PopupSkins::SetCurTab(SkinTab tab) {
    _curTab = tab;
    StyleTab(btnTabPlayer, tab == SkinTab::PlayerTab);
    StyleTab(btnTabPet, tab == SkinTab::PetTab);
    ItemManager* items = Items();
    const GameAssetsManager* assets = GameAssetsManager::Instance();
    if (!items || !assets || !items->itemData) return;
    curCoin = items->Item(ItemID::Coin);
    if (eng::Text* coins = tmp_curCoin.Get()) coins->text = eng::Tweens::FormatThousands(curCoin);
    if (eng::RectTransform* banner = rct_unlock.Get()) banner->gameObject().SetActive(false);
    const bool player = tab == SkinTab::PlayerTab;
    RebuildCells(player ? assets->ActiveSkinPlayer : assets->ActiveSkinPlayerPet);
    const ItemID worn = player ? items->itemData->usingSkin : items->itemData->usingPlayerPet;
    if (player) OnSwitchSkin(worn);
    else OnSwitchPet(worn);
}

void PopupSkins::ReturnCells() {
    // Cells go back to the pool instead of being destroyed. The list must be cleared with them, or
    // later refreshes would touch cells no longer in use here.
    for (const eng::Ref<PopupSkinsCell>& cell : allCells)
        if (PopupSkinsCell* c = cell.Get()) ObjectPoolManager::Unspawn(&c->gameObject());
    allCells.clear();
}

void PopupSkins::RebuildCells(const std::vector<SkinData>& list) {
    ReturnCells();
    PopupSkinsCell* prefab = rct_skinCellPrefab.Get();
    eng::RectTransform* parent = rct_skinCellParent.Get();
    if (!prefab || !parent) return;
    SkinModelView::EnsurePool();
    for (const SkinData& data : list) {
        eng::GameObject* copy = ObjectPoolManager::Spawn(&prefab->gameObject(), &parent->gameObject().transform());
        auto* cell = copy ? copy->GetComponent<PopupSkinsCell>() : nullptr;
        // A failed spawn, or a copy without the cell component, costs that one entry and not the
        // rest of the list.
        if (!cell) continue;
        // A fresh copy of the hidden template starts hidden too.
        copy->SetActive(true);
        // A reused cell may sit anywhere among the children; moving each to the end in turn gives
        // the catalogue's order.
        copy->transform().SetAsLastSibling();
        copy->transform().SetLocalScale(glm::vec3(1.f));
        allCells.emplace_back(cell);
        cell->Setup(data);
    }
}

// Selecting and wearing are one step: an owned skin is stored as the one in use and saved at once,
// while one not owned is only previewed with its price buttons.
void PopupSkins::SetCurSkinData(const SkinData& data) {
    _curSkinData = data;
    ItemManager* items = Items();
    if (!items || !items->itemData) return;
    const ItemID id = data.SkinId;
    // None counts as owned without a look at the item count, so it is never offered for a price.
    const bool owned = id == ItemID::None || items->Item(id) > 0;
    const auto coin = PriceIn(data, ItemID::Coin);
    const auto ads = PriceIn(data, ItemID::Ads);
    ShowPrice(btnCoinUnlock, txtCoinUnlockPrice, coin, owned, coin ? eng::Tweens::FormatThousands(coin->value) : "");
    // The label shows videos watched out of videos needed, such as "2/3".
    ShowPrice(btnAdsUnlock, txtAdsUnlockPrice, ads, owned,
              ads ? std::to_string(items->GetAdsItem(id)) + "/" + std::to_string(ads->value) : "");
    const bool pet = ItemType::IsPlayerPetSkin(id);
    if (owned) {
        (pet ? items->itemData->usingPlayerPet : items->itemData->usingSkin) = id;
        items->Save();
    }
    go_currentSkin.Show(id, tr_skinPivot.Get(), pet ? AnimationClipName::Idle : AnimationClipName::SkinPose);
    // Every cell is refreshed, since both the old and the new selection may look different now.
    for (const eng::Ref<PopupSkinsCell>& cell : allCells)
        if (PopupSkinsCell* c = cell.Get()) c->Refresh();
}

void PopupSkins::ShowPrice(const eng::Ref<eng::Button>& button, const eng::Ref<eng::Text>& label,
                           std::optional<ItemValue> price, bool owned, const std::string& text) {
    eng::Button* b = button.Get();
    if (!b) return;
    // The button needs a price in its currency and a skin not yet owned; a skin with both prices
    // shows both buttons.
    b->gameObject().SetActive(price && !owned);
    if (!price) return;
    // The price is copied into the action, as the argument does not outlive this call.
    Bind(button, [this, p = *price] { TryUnlock(p); });
    if (eng::Text* t = label.Get()) t->text = text;
}

void PopupSkins::TryUnlock(const ItemValue& price) {
    ItemManager* items = Items();
    if (!items || !_curSkinData) return;
    if (price.item == ItemID::Ads) return WatchVideo(price);
    // Having exactly the price is enough: 500 coins buy a skin for 500.
    if (items->Item(price.item) >= price.value) return CompleteUnlock(price);
    Tell("Not enough!", "Not enough " + std::string(EnumUtil::Name(price.item)));
}

// A watched video counts for the skin it was watched for, even when the shop has gone meanwhile.
void PopupSkins::WatchVideo(const ItemValue& price) {
    // A copy, because the player may select another skin before the video ends.
    const SkinData data = *_curSkinData;
    const eng::Ref<PopupSkins> self(this);
    auto success = [self, data, price] {
        ItemManager* items = Items();
        if (!items) return;
        items->EarnAdsItem(data.SkinId, 1, ItemLocation::PopupSkin);
        PopupSkins* shop = self.Get();
        if (!shop) return;
        // Selects the watched skin again first, because CompleteUnlock unlocks whatever
        // _curSkinData holds. With a price of 3, a count of 2 only updates the label to "2/3"; at
        // 3 the skin unlocks.
        shop->SetCurSkinData(data);
        if (items->GetAdsItem(data.SkinId) >= price.value) shop->CompleteUnlock(price);
    };
    auto fail = [] { Tell("Sorry!", "Video reward is not available now, please try again!"); };
    // With no video source set, the player gets the failure message at once.
    if (videoReward) videoReward("PopupSkin", success, fail);
    else fail();
}

// A coin price is paid here; a video price has been paid by watching.
void PopupSkins::CompleteUnlock(const ItemValue& price) {
    // Needs an ItemManager and a selection; both callers make sure of them.
    ItemManager* items = Items();
    const ItemID id = _curSkinData->SkinId;
    // Stops a second unlock of an owned skin before anything is spent.
    if (items->Item(id) > 0) return;
    // The payment comes before the skin is given; if it is refused, nothing is unlocked.
    if (price.item != ItemID::Ads && !items->SpendItem(price.item, price.value, ItemLocation::PopupSkin)) return;
    items->EarnItem(id, 1, ItemLocation::PopupSkin);
    // Selecting the skin again now finds it owned, which hides the prices, wears it and saves.
    SetCurSkinData(*_curSkinData);
    PlaySound("UnlockSkin");
    if (PopupManager* popups = PopupManager::Instance())
        popups->OpenPopup<PopupUnlockItem>(PopupID::PopupUnlockItem, [id](PopupUnlockItem& unlock) {
            unlock.Setup(id, AnimationClipName::SkinPose, false, ItemLocation::PopupSkin);
        });
}

void PopupSkins::OnItemChange(ItemID item, int amount) {
    if (item != ItemID::Coin) return;
    if (eng::Text* t = tmp_curCoin.Get()) {
        // Ends a count still running on this label, or two would write to it in turn. SetTarget
        // below ties the new count to the label so that this call can find it next time.
        eng::Tweens::Kill(static_cast<const eng::Object*>(t));
        const eng::Ref<eng::Text> ref = tmp_curCoin;
        eng::Tweens::Counter(curCoin, amount, kCoinCountSeconds, [ref](const std::string& s) {
            if (ref) ref->text = s;
        })->SetTarget(*t);
    }
    // Set at once, not when the count ends: going from 100 to 250, the next change starts at 250
    // even if the label is still between them.
    curCoin = amount;
}

void PopupSkins::DismissBanner() {
    if (eng::Animator* a = anim_unlock.Get()) a->Play(ClipStateName(AnimationClipName::SkinPose));
    eng::RectTransform* banner = rct_unlock.Get();
    if (!banner) return;
    banner->gameObject().SetActive(true);
    // The last dismissal left the scale at 0, so it must return to 1 before shrinking again.
    banner->gameObject().transform().SetLocalScale(glm::vec3(1.f));
    const eng::Ref<eng::RectTransform> ref = rct_unlock;
    // The banner is looked up again when the tween ends, as it may be gone by then.
    eng::Tweens::Scale(banner->gameObject().transform(), 0.f, kBannerShrinkSeconds)->OnComplete([ref] {
        if (ref) ref->gameObject().SetActive(false);
    });
}

}  // namespace game

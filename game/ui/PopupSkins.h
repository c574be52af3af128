#pragma once
#include <optional>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/data/ItemValue.h"
#include "game/data/SkinTab.h"
#include "game/player/SkinData.h"
#include "game/ui/Popup.h"
#include "game/ui/PopupSkinsCell.h"
#include "game/ui/VideoRewardFn.h"
#include "game/ui/SkinModelView.h"

namespace game {

// The skins shop, opened from the menu: a tab of player skins and a tab of pet skins, the selected
// skin's model on a turntable, and its prices. Choosing an owned skin wears it at once (and saves);
// one not owned shows its coin price and its video counter ("1/3"), and buying completes the unlock,
// wears it and opens PopupUnlockItem. Too few coins or a failed video say so in a PopupMessage and
// spend nothing.
class PopupSkins : public Popup {
public:
    static constexpr float kCoinCountSeconds = 1.f;
    static constexpr float kBannerShrinkSeconds = 0.35f;

    void OnShow() override;

    [[nodiscard]] SkinTab curTab() const { return _curTab; }
    // Restyles the tab buttons and rebuilds the list, selecting the skin worn on that tab.
    void SetCurTab(SkinTab tab);
    [[nodiscard]] const SkinData* curSkinData() const { return _curSkinData ? &*_curSkinData : nullptr; }
    // Shows the skin's prices and model; wears and saves it when it is owned.
    void SetCurSkinData(const SkinData& data);
    // Pays `price` (coins, or videos one at a time) for the selected skin.
    void TryUnlock(const ItemValue& price);
    void OnItemChange(ItemID item, int amount);

    eng::Ref<eng::RectTransform> rct_skinCellParent;
    eng::Ref<eng::Button> btn_Close;
    eng::Ref<eng::Button> btn_Unlock_OK;
    eng::Ref<eng::Text> tmp_curCoin;
    eng::Ref<eng::Animator> anim_unlock;
    eng::Ref<eng::RectTransform> rct_unlock;
    eng::Ref<eng::Transform> tr_skinPivot;
    eng::Ref<PopupSkinsCell> rct_skinCellPrefab;
    std::vector<eng::Ref<PopupSkinsCell>> allCells;
    eng::Ref<eng::Button> btnTabPlayer;
    eng::Ref<eng::Button> btnTabPet;
    eng::SpriteRef tab_on;
    eng::SpriteRef tab_off;
    eng::Ref<eng::Button> btnCoinUnlock;
    eng::Ref<eng::Text> txtCoinUnlockPrice;
    eng::Ref<eng::Button> btnAdsUnlock;
    eng::Ref<eng::Text> txtAdsUnlockPrice;
    int curCoin = 0;
    // How videos are watched; every video is granted at once until an ad network is attached.
    VideoRewardFn videoReward = AdsRewardedVideo();

    // The model on the turntable.
    [[nodiscard]] const SkinModelView& currentSkin() const { return go_currentSkin; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnSwitchSkin(ItemID id);
    void OnSwitchPet(ItemID id);
    void RebuildCells(const std::vector<SkinData>& list);
    void ReturnCells();
    void ShowPrice(const eng::Ref<eng::Button>& button, const eng::Ref<eng::Text>& label,
                   std::optional<ItemValue> price, bool owned, const std::string& text);
    void WatchVideo(const ItemValue& price);
    void CompleteUnlock(const ItemValue& price);
    void DismissBanner();
    void StyleTab(const eng::Ref<eng::Button>& button, bool on) const;

    SkinTab _curTab = SkinTab::PlayerTab;
    std::optional<SkinData> _curSkinData;
    SkinModelView go_currentSkin;
};

}  // namespace game

/*
 * Fills a shop cell from a SkinData record and paints it from the inventory's current counts and
 * worn ids. Setup stores the record first because skinId, IsPet and Refresh all read it. Nothing
 * here watches the inventory, so a cell shows a purchase or a change of skin once Refresh runs
 * again.
 */
#include "game/ui/PopupSkinsCell.h"

#include "engine/core/GameObject.h"
#include "game/data/ItemManager.h"
#include "game/data/ItemType.h"
#include "game/data/SpriteManager.h"
#include "game/data/UserData.h"
#include "game/play/GameEventsSystem.h"
#include "game/ui/Popup.h"

namespace game {
namespace {

ItemManager* Items() {
    UserData* userData = UserData::Instance();
    return userData ? userData->itemManager.Get() : nullptr;
}

}  // namespace

bool PopupSkinsCell::IsPet() const { return !ItemType::IsPlayerSkin(skinId()) && ItemType::IsPlayerPetSkin(skinId()); }

void PopupSkinsCell::Setup(const SkinData& data) {
    skinData = data;
    if (eng::Text* name = tmp_skinName.Get()) name->text = data.SkinName;
    Popup::Bind(btn_ChooseSkin, [this] { Choose(); });
    Refresh();
}

void PopupSkinsCell::Refresh() {
    ItemManager* items = Items();
    const bool none = skinId() == ItemID::None;
    // None counts as owned, so its cell is not greyed; without an inventory, other skins look
    // locked.
    const bool owned = none || (items && items->Item(skinId()) > 0);
    if (eng::Image* icon = img_icon.Get()) {
        icon->greyscale = !owned;
        const eng::Sprite* sprite = nullptr;
        // None skips the catalogue and takes the record's portrait, as does a skin for which the
        // catalogue returns null.
        if (const SpriteManager* sprites = none ? nullptr : SpriteManager::Instance())
            sprite = sprites->GetSprite(skinId(), 0);
        // The catalogue's sprites live for the whole run; the icon only borrows one.
        if (sprite) icon->sprite.sprite = std::shared_ptr<const eng::Sprite>(std::shared_ptr<const eng::Sprite>(), sprite);
        else icon->sprite = skinData.SkinPortrait;
        icon->color.a = none ? 0.f : 1.f;
    }
    const ItemData* data = items && items->itemData ? &*items->itemData : nullptr;
    // Without inventory data the marker falls on the Skin_Timmy_0 cell.
    const ItemID worn = !data ? ItemID::Skin_Timmy_0 : IsPet() ? data->usingPlayerPet : data->usingSkin;
    if (eng::Image* marker = img_UsingMarker.Get()) marker->gameObject().SetActive(worn == skinId());
}

void PopupSkinsCell::Choose() const {
    if (IsPet())
        GameEventsSystem::OnPlayerSwitchPet.Invoke(skinId());
    else
        GameEventsSystem::OnPlayerSwitchSkin.Invoke(skinId());
}

}  // namespace game

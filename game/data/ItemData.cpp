#include "game/data/ItemData.h"

namespace game {

void ItemData::OnAfterRead() {
    if (usingSkin == ItemID::None) usingSkin = ItemID::Skin_Timmy_0;
    if (progressionSkinId == ItemID::None) progressionSkinId = ItemID::Skin_Timmy_1;
    if (usingEnemySkin == ItemID::None) usingEnemySkin = ItemID::Skin_Boss_0;
    if (!adsDatas) adsDatas.emplace();
    // Every amount is looked up in `datas`; a record without it would leave the inventory unusable.
    if (!datas) datas.emplace();
}

}  // namespace game

#pragma once
#include "game/data/ItemID.h"
#include "game/data/SaveDictionary.h"

#include <cstdint>
#include <optional>

namespace game {

// The inventory record saved in "ItemDataPath": amounts owned, rewarded videos watched toward
// each item, the skin-progress counter and the skins worn. Members in their stored order, with the
// values a new player starts with; a table may be absent (null) in a file.
struct ItemData {
    using Table = SaveDictionary<ItemID, std::int32_t>;

    std::optional<Table> datas = Table{};
    std::optional<Table> adsDatas = Table{};
    std::int32_t progressionSkin = 0;
    ItemID progressionSkinId = ItemID::Skin_Timmy_1;
    ItemID usingSkin = ItemID::Skin_Timmy_0;
    ItemID usingPlayerPet = ItemID::None;
    ItemID usingEnemySkin = ItemID::Skin_Boss_0;
    std::int32_t skinRandomCount = 0;
    std::int32_t skinPetRandomCount = 0;
    std::int32_t boosterUsedCount = 0;

    // Runs right after a record has been read, from a file or from the cloud: fills in the values
    // an older or damaged record lacks.
    void OnAfterRead();

    [[nodiscard]] bool operator==(const ItemData&) const = default;
};

}  // namespace game

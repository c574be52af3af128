#pragma once
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "game/data/ItemData.h"
#include "game/data/ItemID.h"
#include "game/data/ItemLocation.h"
#include "game/data/ItemValue.h"
#include "game/data/SkinTab.h"
#include "game/play/OvoEvent.h"

namespace game {

// (item id, new amount): raised by every change of an amount or a video counter.
class ChangeItemEvent : public OvoEvent<ItemID, int> {};
// (item id, signed change, where it came from): raised by earning and spending positive amounts.
class OnChangeItemAmountHandler : public OvoEvent<ItemID, int, ItemLocation> {};

// The player's inventory: an amount per item (a skin with an amount above 0 is owned), a separate
// counter per item of the rewarded videos watched toward it, the skins worn and the skin-progress
// counter. Lives on the user-data object; everything reaches it as UserData's `itemManager`.
//
// Every change rewrites "ItemDataPath" at once and is announced on `OnItemChange` (this manager's
// listeners: the coin counter, the skins popup) and, for positive earns and spends, first on the
// class-wide `OnChangeItemAmount` (analytics). Until `Load` has run the manager works on a fresh
// record of its own and saves nothing, so that it can never overwrite the player's file with it.
class ItemManager : public eng::Component {
public:
    static constexpr const char* ItemDataPath = "ItemDataPath";

    // Reads "ItemDataPath" (defaults, saved at once, when it is missing or unreadable), then adds
    // the starting inventory's missing items.
    void Load();
    // Replaces the record (a restored backup) without saving; the next change saves it.
    void Load(std::optional<ItemData> data);
    void InitItemData();
    void Save();
    // Deletes "ItemDataPath"; the record in memory stays.
    void Clear();

    // The amount owned of `id` (0 when none; reading never adds a key).
    [[nodiscard]] int Item(ItemID id) const;
    // Stores `num`; saves; raises only OnItemChange, and only when the amount changed.
    void SetItem(ItemID id, int num);

    void EarnItem(ItemID id, int num, ItemLocation source);
    void EarnItem(const ItemValue& itVl, ItemLocation source);
    void EarnItem(const std::vector<ItemValue>& itVl, ItemLocation source);
    // False, changing and raising nothing, when less than `num` is owned.
    [[nodiscard]] bool SpendItem(ItemID id, int num, ItemLocation source);

    // The same over the rewarded-video counters; the amount owned is never touched.
    [[nodiscard]] int GetAdsItem(ItemID id) const;
    void EarnAdsItem(ItemID id, int num, ItemLocation source);
    [[nodiscard]] bool SpendAdsItem(ItemID id, int num, ItemLocation source);

    // The price of a random skin unlock on that tab of the skins shop.
    [[nodiscard]] int GetRandomPrice(SkinTab curTab) const;

    // The player skin being earned; when that one is owned already a random offered skin not yet
    // owned is picked (stored, not saved), None when every offered skin is owned.
    [[nodiscard]] ItemID ProgressionSkinId();

    void OnDestroy() override;

    // The starting inventory (authored): items every player has at least once.
    std::vector<ItemValue> defaultItems;
    // The live record; empty until Load.
    std::optional<ItemData> itemData;

    ChangeItemEvent OnItemChange;
    static inline OnChangeItemAmountHandler OnChangeItemAmount;

private:
    enum class Table { Amounts, Videos };

    [[nodiscard]] ItemData& Record();
    [[nodiscard]] ItemData::Table& TableOf(Table table);
    [[nodiscard]] int Read(Table table, ItemID id) const;
    void Earn(Table table, ItemID id, int num, ItemLocation source);
    [[nodiscard]] bool Spend(Table table, ItemID id, int num, ItemLocation source);
    bool loaded = false;
    bool warnedUnloaded = false;

    // Raises the events of an earn or spend of `num` (a signed `change`) that left `amount`.
    void Announce(ItemID id, int num, int change, int amount, ItemLocation source);
};

}  // namespace game

#include "game/data/ItemManager.h"

#include "engine/core/Log.h"
#include "game/core/OvoExtensions.h"
#include "game/data/DataPersistent.h"
#include "game/data/GameAssetsManager.h"

namespace game {
namespace {
// Amounts come from files and may be anything; they wrap like 32-bit counters instead of
// overflowing.
int WrapAdd(int a, int b) { return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b)); }
// Negating the lowest int gives the same value back here, where a plain minus would overflow.
int WrapNegate(int a) { return static_cast<int>(0u - static_cast<std::uint32_t>(a)); }
// The price starts at 5000 and rises by 2500 per count: 5000 at 0, 7500 at 1, 15000 at 4.
int RandomPrice(std::int32_t count) { return static_cast<int>(static_cast<std::int64_t>(5000) + 2500ll * count); }

}  // namespace

void ItemManager::Load() {
    itemData = DataPersistent::ReadDataExist<ItemData>(ItemDataPath, true);
    InitItemData();
}

// Skips InitItemData, so the starting items are not added to a restored record, and no event is
// raised. Given an empty optional, the next change starts a fresh record.
void ItemManager::Load(std::optional<ItemData> data) {
    loaded = true;
    itemData = std::move(data);
}

void ItemManager::InitItemData() {
    // Has to be set before the Save below, which would otherwise refuse to write the new record.
    loaded = true;
    if (!itemData) {
        itemData.emplace();
        Save();
    }
    // A key that is there stays as it is, even at 0: the starting inventory is given once, not
    // refilled. The additions reach the file with the next change.
    ItemData::Table& amounts = TableOf(Table::Amounts);
    for (const ItemValue& item : defaultItems) amounts.Add(item.item, item.value);
}

void ItemManager::Save() {
    if (!loaded) {
        // A record that was never loaded must not replace the player's file.
        if (!warnedUnloaded) eng::Log::Warning("ItemManager: changed before the player data was loaded; not saved");
        warnedUnloaded = true;
        return;
    }
    DataPersistent::SaveData(ItemDataPath, itemData, true);
}

// Since the record stays in memory, the next change writes the whole file again.
void ItemManager::Clear() { DataPersistent::ClearData(ItemDataPath, true); }

int ItemManager::Item(ItemID id) const { return Read(Table::Amounts, id); }

void ItemManager::SetItem(ItemID id, int num) {
    const int old = Item(id);
    TableOf(Table::Amounts).Set(id, num);
    Save();
    if (num != old) OnItemChange.Invoke(id, num);
}

void ItemManager::EarnItem(ItemID id, int num, ItemLocation source) { Earn(Table::Amounts, id, num, source); }

void ItemManager::EarnItem(const ItemValue& itVl, ItemLocation source) { EarnItem(itVl.item, itVl.value, source); }

void ItemManager::EarnItem(const std::vector<ItemValue>& itVl, ItemLocation source) {
    // Every entry is a separate earn with its own save and events; two entries for the same item
    // add up.
    for (const ItemValue& item : itVl) EarnItem(item, source);
}

bool ItemManager::SpendItem(ItemID id, int num, ItemLocation source) { return Spend(Table::Amounts, id, num, source); }

int ItemManager::GetAdsItem(ItemID id) const { return Read(Table::Videos, id); }

void ItemManager::EarnAdsItem(ItemID id, int num, ItemLocation source) { Earn(Table::Videos, id, num, source); }

bool ItemManager::SpendAdsItem(ItemID id, int num, ItemLocation source) {
    return Spend(Table::Videos, id, num, source);
}

int ItemManager::GetRandomPrice(SkinTab curTab) const {
    if (!itemData) return RandomPrice(0);
    switch (curTab) {
        case SkinTab::PlayerTab: return RandomPrice(itemData->skinRandomCount);
        case SkinTab::PetTab: return RandomPrice(itemData->skinPetRandomCount);
    }
    return RandomPrice(0);
}

ItemID ItemManager::ProgressionSkinId() {
    ItemData& record = Record();
    // The usual case: the stored skin is still to be earned, so repeated calls return the same one
    // until its amount rises above 0.
    if (Item(record.progressionSkinId) <= 0) return record.progressionSkinId;
    // Without the catalogue nothing is known about the other skins: keep the stored one rather
    // than declaring every skin owned.
    const GameAssetsManager* assets = GameAssetsManager::Instance();
    if (!assets) return record.progressionSkinId;
    const std::vector<SkinData> available = assets->GetAvailablePlayerSkin();
    // The empty list is handled first, so the random pick always has something to choose from.
    record.progressionSkinId = available.empty() ? ItemID::None : OvoExtensions::GetRandom(available).SkinId;
    return record.progressionSkinId;
}

// This event is static and would outlive the manager with its listeners, so they are dropped here;
// OnItemChange goes with the object.
void ItemManager::OnDestroy() { OnChangeItemAmount.RemoveAllListeners(); }

// Creates a record on demand without marking it as loaded. Changes made before Load therefore live
// only in memory, and Load replaces them.
ItemData& ItemManager::Record() {
    if (!itemData) itemData.emplace();
    return *itemData;
}

// For writing only: it creates an absent table, while Read leaves the record untouched and reports
// 0.
ItemData::Table& ItemManager::TableOf(Table table) {
    ItemData& record = Record();
    std::optional<ItemData::Table>& t = table == Table::Amounts ? record.datas : record.adsDatas;
    if (!t) t.emplace();
    return *t;
}

int ItemManager::Read(Table table, ItemID id) const {
    if (!itemData) return 0;
    const std::optional<ItemData::Table>& t = table == Table::Amounts ? itemData->datas : itemData->adsDatas;
    if (!t) return 0;
    const std::int32_t* amount = t->Find(id);
    return amount ? *amount : 0;
}

void ItemManager::Earn(Table table, ItemID id, int num, ItemLocation source) {
    const int old = Read(table, id);
    const int amount = WrapAdd(old, num);
    TableOf(table).Set(id, amount);
    // Stored and saved before the events, so a listener that asks for the amount already sees the
    // new one.
    Save();
    Announce(id, num, num, amount, source);
}

bool ItemManager::Spend(Table table, ItemID id, int num, ItemLocation source) {
    const int old = Read(table, id);
    // Spending exactly what is owned is allowed and leaves 0. A negative `num` passes when the old
    // amount is not below it: 10 with -5 becomes 15.
    if (old < num) return false;
    const int amount = WrapAdd(old, WrapNegate(num));
    TableOf(table).Set(id, amount);
    Save();
    Announce(id, num, WrapNegate(num), amount, source);
    return true;
}

// `num` decides which events are raised and `change` carries the direction: spending 30 of 100
// arrives as 30, -30 and 70. Neither event says which table changed, so a video counter's change
// looks like an amount's.
void ItemManager::Announce(ItemID id, int num, int change, int amount, ItemLocation source) {
    // A zero earn or spend has been saved by now but is not announced.
    if (num == 0) return;
    // A negative earn or spend is a correction: the amount shows it, analytics does not count it.
    if (num > 0) OnChangeItemAmount.Invoke(id, change, source);
    OnItemChange.Invoke(id, amount);
}

}  // namespace game

/*
 * Loads the booster catalogue on demand, remembers it by reference, and answers queries by
 * scanning Boosters in list order and handing out copies.
 */
#include "game/data/BoosterManager.h"

#include "engine/assets/Resources.h"

namespace game {
BoosterManager* BoosterManager::Instance() {
    if (BoosterManager* alive = instance.Get()) return alive;
    BoosterManager* loaded = eng::Resources::Load<BoosterManager>(kResourcePath);
    // A failed load stores an empty reference, so the next call tries again.
    instance = eng::Ref<BoosterManager>(loaded);
    return loaded;
}

std::vector<BoosterItemInfo> BoosterManager::GetActiveBooster() const {
    std::vector<BoosterItemInfo> active;
    for (const BoosterItemInfo& booster : Boosters)
        if (booster.Active) active.push_back(booster);
    return active;
}

std::vector<BoosterItemInfo> BoosterManager::GetActiveBoosters() {
    const BoosterManager* catalogue = Instance();
    return catalogue ? catalogue->GetActiveBooster() : std::vector<BoosterItemInfo>{};
}

std::optional<std::vector<ItemID>> BoosterManager::GetActiveBoosterIds() const {
    std::vector<ItemID> ids;
    for (const BoosterItemInfo& booster : Boosters)
        if (booster.Active) ids.push_back(booster.itemId);
    if (ids.empty()) return std::nullopt;
    return ids;
}

// Inactive records match too, and the first one wins when an id repeats. An unknown id and a
// failed load give the same default record, whose itemId is None.
BoosterItemInfo BoosterManager::GetBoosterInfo(ItemID item) {
    if (const BoosterManager* catalogue = Instance())
        for (const BoosterItemInfo& booster : catalogue->Boosters)
            if (booster.itemId == item) return booster;
    return BoosterItemInfo{};
}

}  // namespace game

#pragma once
#include <cstdint>
#include <string>

#include "game/data/ItemID.h"
#include "game/data/Rarity.h"

namespace game {

// One booster the booster popup offers: its card, what one purchase grants and what it costs
// (coins, or a rewarded video when `isVideo`). Authored in the booster catalogue.
struct BoosterItemInfo {
    bool Active = false;
    Rarity rarity = Rarity::None;
    std::string itemName;
    ItemID itemId = ItemID::None;
    std::int32_t Amount = 0;
    std::int32_t Price = 0;
    bool isVideo = false;

    template <typename B>
    static void Describe(B& f) {
        f.Field("Active", &BoosterItemInfo::Active)
            .Field("rarity", &BoosterItemInfo::rarity)
            .Field("itemName", &BoosterItemInfo::itemName)
            .Field("itemId", &BoosterItemInfo::itemId)
            .Field("Amount", &BoosterItemInfo::Amount)
            .Field("Price", &BoosterItemInfo::Price)
            .Field("isVideo", &BoosterItemInfo::isVideo);
    }

    [[nodiscard]] bool operator==(const BoosterItemInfo&) const = default;
};

}  // namespace game

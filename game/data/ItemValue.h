#pragma once
#include <cstdint>

#include "game/data/ItemID.h"

namespace game {

// An item with an amount: a price tag (300 of Coin), one entry of a list of items to grant, one
// entry of the starting inventory. Authored as {"item": 2, "value": 300}.
struct ItemValue {
    ItemID item = ItemID::None;
    std::int32_t value = 0;

    [[nodiscard]] ItemValue Clone() const { return ItemValue{item, value}; }

    template <typename B>
    static void Describe(B& f) {
        f.Field("item", &ItemValue::item).Field("value", &ItemValue::value);
    }

    [[nodiscard]] bool operator==(const ItemValue&) const = default;
};

}  // namespace game

#pragma once
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/BoosterItemInfo.h"

namespace game {

// The catalogue of one-level boosters (speed, faster hands, invisibility, haste): names, card
// rarities, amounts and prices, authored in assets/Resources/Managers/BoosterManager.json and
// loaded on first use. Read-only; what the player owns lives with the item manager.
class BoosterManager : public eng::Component {
public:
    static constexpr const char* kResourcePath = "Managers/BoosterManager";

    // Loads the catalogue the first time; none (with the loader's error) when it cannot be read.
    [[nodiscard]] static BoosterManager* Instance();

    // The offered records, in list order.
    [[nodiscard]] std::vector<BoosterItemInfo> GetActiveBooster() const;
    // The same through the catalogue; empty when it cannot be loaded.
    [[nodiscard]] static std::vector<BoosterItemInfo> GetActiveBoosters();
    // The ids of the offered records in order; none (not an empty list) when nothing is offered.
    [[nodiscard]] std::optional<std::vector<ItemID>> GetActiveBoosterIds() const;
    // The first record of `item`, or a record with every member zero or empty.
    [[nodiscard]] static BoosterItemInfo GetBoosterInfo(ItemID item);

    std::vector<BoosterItemInfo> Boosters;

private:
    static inline eng::Ref<BoosterManager> instance{};
};

}  // namespace game

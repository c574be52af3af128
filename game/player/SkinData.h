#pragma once
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/data/ItemID.h"
#include "game/data/ItemValue.h"

namespace game {

// One skin the shop offers: its item, its display name, its portrait and what it costs.
struct SkinData {
    ItemID SkinId = ItemID::None;
    std::string SkinName;
    eng::SpriteRef SkinPortrait;
    std::vector<ItemValue> prices;

    template <typename B>
    static void Describe(B& f) {
        f.Field("SkinId", &SkinData::SkinId)
            .Field("SkinName", &SkinData::SkinName)
            .Field("SkinPortrait", &SkinData::SkinPortrait)
            .Field("prices", &SkinData::prices);
    }
};

}  // namespace game

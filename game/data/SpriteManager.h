#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "game/characters/AnimationClipName.h"
#include "game/data/CharacterEmotionSprite.h"
#include "game/data/ItemID.h"
#include "game/data/ItemSprite.h"
#include "game/data/Rarity.h"

namespace game {

// The catalogue of interface pictures: one per item a screen shows (tools, prank targets, skins,
// boosters, currencies), the characters' mood pictures and the card backgrounds by rarity.
// Authored in assets/Resources/Managers/SpriteManager.json and loaded on first use; every lookup
// gives none when nothing matches and the caller decides what to show.
class SpriteManager : public eng::Component {
public:
    static constexpr const char* kResourcePath = "Managers/SpriteManager";

    // Loads the catalogue the first time; none (with the loader's error) when it cannot be read.
    [[nodiscard]] static SpriteManager* Instance();

    // Index 0 is the item's picture, index k >= 1 its extra picture k; none past the end or for an
    // item without an entry.
    [[nodiscard]] const eng::Sprite* GetSprite(ItemID itemID, int index = 0) const;
    // The mood picture of that character skin for that clip name.
    [[nodiscard]] const eng::Sprite* GetSprite(ItemID skin, AnimationClipName animation) const;
    // The card background named after `rarity` ("Epic"), through the catalogue.
    [[nodiscard]] static const eng::Sprite* GetCardBg(Rarity rarity);

    std::vector<ItemSprite> itemSprites;
    std::vector<CharacterEmotionSprite> characterEmotionSprites;
    std::vector<eng::SpriteRef> CardBgRarity;
    eng::SpriteRef RandomSkin;
    std::string itemSpritePath;

private:
    static inline eng::Ref<SpriteManager> instance{};
};

}  // namespace game

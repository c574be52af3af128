/*
 * Looks up interface pictures in a catalogue that is loaded on demand and kept for later calls.
 * The lookups are linear scans in which the first match decides, and a null result means no
 * picture. Items and moods are matched by their identifiers, card backgrounds by the last part of
 * the picture's path.
 */
#include "game/data/SpriteManager.h"

#include <string_view>

#include "engine/assets/Resources.h"
#include "game/core/EnumUtil.h"

namespace game {
namespace {
// A picture's own name: the last part of its resource path ("Sprites/CardBg/Epic" is "Epic").
std::string_view PictureName(const eng::Sprite& sprite) {
    const std::string_view path = sprite.name;
    const auto slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}
}  // namespace

SpriteManager* SpriteManager::Instance() {
    if (SpriteManager* alive = instance.Get()) return alive;
    SpriteManager* loaded = eng::Resources::Load<SpriteManager>(kResourcePath);
    // Held as a Ref rather than a raw pointer, so the check above can notice that the catalogue is
    // gone and load it again.
    instance = eng::Ref<SpriteManager>(loaded);
    return loaded;
}

const eng::Sprite* SpriteManager::GetSprite(ItemID itemID, int index) const {
    for (const ItemSprite& entry : itemSprites) {
        if (entry.ID != itemID) continue;
        if (index == 0) return entry.sprite.get();
        // Negative values are rejected before the cast, which would turn them into huge numbers.
        // With two extra pictures, index 2 reads others[1] and index 3 gives null.
        if (index < 0 || static_cast<std::size_t>(index) > entry.others.size()) return nullptr;
        return entry.others[static_cast<std::size_t>(index) - 1].get();
    }
    return nullptr;
}

const eng::Sprite* SpriteManager::GetSprite(ItemID skin, AnimationClipName animation) const {
    for (const CharacterEmotionSprite& character : characterEmotionSprites) {
        if (character.skin != skin) continue;
        for (const EmotionSprite& emotion : character.emotionSprites)
            if (emotion.anim == animation) return emotion.sprite.get();
        return nullptr;
    }
    return nullptr;
}

const eng::Sprite* SpriteManager::GetCardBg(Rarity rarity) {
    const SpriteManager* catalogue = Instance();
    if (!catalogue) return nullptr;
    const std::string_view name = EnumUtil::Name(rarity);
    // Unset pictures are skipped, and a rarity without a name matches nothing, not even a path
    // that ends in a slash.
    for (const eng::SpriteRef& background : catalogue->CardBgRarity)
        if (const eng::Sprite* sprite = background.get(); sprite && !name.empty() && PictureName(*sprite) == name)
            return sprite;
    return nullptr;
}

}  // namespace game

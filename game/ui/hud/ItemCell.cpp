/*
 * Keeps an item id and its picture in step, and wraps catalogue sprites for images that expect
 * shared pointers.
 */
#include "game/ui/hud/ItemCell.h"

#include "game/data/SpriteManager.h"

namespace game {

void ItemCell::SetData(ItemID id) {
    itemID = id;
    const SpriteManager* sprites = SpriteManager::Instance();
    if (eng::Image* image = icon.Get()) image->SetSprite(Borrow(sprites ? sprites->GetSprite(id, 0) : nullptr));
}

void ItemCell::Reset() {
    itemID = ItemID::None;
    if (eng::Image* image = icon.Get()) image->SetSprite(nullptr);
}

std::shared_ptr<const eng::Sprite> ItemCell::Borrow(const eng::Sprite* sprite) {
    if (!sprite) return nullptr;
    // The aliasing constructor with an empty owner gives a pointer that counts no references and
    // never deletes the sprite, so the sprite must outlive every image showing it.
    return std::shared_ptr<const eng::Sprite>(std::shared_ptr<const eng::Sprite>(), sprite);
}

}  // namespace game

#pragma once
#include <memory>

#include "engine/ui/Image.h"
#include "game/data/ItemID.h"

namespace game {

// An icon of the HUD that stands for one item: it shows the catalogue's first picture of the id.
// Base of the prank list's cells.
class ItemCell : public eng::Component {
public:
    // Keeps the id and shows its catalogue picture (none when the catalogue has no picture for it).
    virtual void SetData(ItemID id);
    // No id, no picture.
    virtual void Reset();

    // A catalogue picture for an image: the catalogue lives for the whole run, the image only
    // borrows it.
    [[nodiscard]] static std::shared_ptr<const eng::Sprite> Borrow(const eng::Sprite* sprite);

    eng::Ref<eng::Image> icon;
    ItemID itemID = ItemID::None;
};

}  // namespace game

#pragma once
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/data/ItemID.h"

namespace game {

// The picture of one item in the sprite catalogue, with its extra pictures (variants shown by
// some screens, asked for by index 1, 2, ...).
struct ItemSprite {
    ItemID ID = ItemID::None;
    eng::SpriteRef sprite;
    std::vector<eng::SpriteRef> others;

    template <typename B>
    static void Describe(B& f) {
        f.Field("ID", &ItemSprite::ID).Field("sprite", &ItemSprite::sprite).Field("others", &ItemSprite::others);
    }
};

}  // namespace game

#pragma once
#include "tools/spritegen/SpriteEntry.h"

namespace spritegen {

// Skins of the player, the pets, the enemies and the dog, and the characters' mood faces.
class CharacterArt {
public:
    static void AddTo(SpriteList& list);

    CharacterArt() = delete;
};

}  // namespace spritegen

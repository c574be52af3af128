#pragma once
#include "tools/spritegen/SpriteEntry.h"

namespace spritegen {

// Prank targets that are the house's furniture and fittings.
class FurnitureArt {
public:
    static void AddTo(SpriteList& list);

    FurnitureArt() = delete;
};

}  // namespace spritegen

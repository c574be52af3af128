#pragma once
#include "tools/spritegen/SpriteEntry.h"

namespace spritegen {

// Prank targets that are traps, food, gadgets and garden things.
class TrickArt {
public:
    static void AddTo(SpriteList& list);

    TrickArt() = delete;
};

}  // namespace spritegen

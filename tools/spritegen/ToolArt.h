#pragma once
#include "tools/spritegen/SpriteEntry.h"

namespace spritegen {

// The prank tools the player carries, one icon per tool id.
class ToolArt {
public:
    static void AddTo(SpriteList& list);

    ToolArt() = delete;
};

}  // namespace spritegen

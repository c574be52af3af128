#pragma once
#include "tools/spritegen/SpriteEntry.h"

namespace spritegen {

// Tool bundles and hiding places (wardrobes, the bed, bushes).
class CoverArt {
public:
    static void AddTo(SpriteList& list);

    CoverArt() = delete;
};

}  // namespace spritegen

#pragma once
#include "tools/spritegen/SpriteEntry.h"

namespace spritegen {

// The full-screen backgrounds of the splash and loading screens, portrait phone size: the house
// at night, the prankster sneaking down a hallway, a trap waiting for its victim.
class LoadingArt {
public:
    static constexpr int kWidth = 720;
    static constexpr int kHeight = 1280;

    static void AddTo(SpriteList& list);

    LoadingArt() = delete;
};

}  // namespace spritegen

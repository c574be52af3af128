#pragma once
#include "tools/spritegen/SpriteEntry.h"

namespace spritegen {

// The house ads' cards: one picture each for the arena mode, the skins shop and a booster, shown by
// the full-screen house ad above its title and countdown.
class AdArt {
public:
    static void AddTo(SpriteList& list);

    AdArt() = delete;
};

}  // namespace spritegen

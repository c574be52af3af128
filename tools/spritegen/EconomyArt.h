#pragma once
#include "tools/spritegen/SpriteEntry.h"

namespace spritegen {

// Currencies, boosters and the enemy's markers (coins, gems, videos, the four boosters, the search and the security camera).
class EconomyArt {
public:
    static void AddTo(SpriteList& list);

    EconomyArt() = delete;
};

}  // namespace spritegen

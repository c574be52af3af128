#pragma once
#include <vector>

#include "game/data/ItemID.h"

namespace game {

// What the menu needs of the level preview: build the house of a level behind the menu and name
// its prank objectives. This base shows nothing and names none; the level preview takes its place.
class MenuLevelPreview {
public:
    // One prank objective of the previewed level that is not a currency trap.
    struct Objective {
        ItemID id;
        int prankPoint = 0;
    };

    virtual ~MenuLevelPreview() = default;
    // Shows `level` (counted from 0) and returns its objectives in the level's order.
    virtual std::vector<Objective> CreatLevel(int level) {
        (void)level;
        return {};
    }
};

}  // namespace game

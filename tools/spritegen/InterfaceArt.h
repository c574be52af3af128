#pragma once
#include "tools/spritegen/SpriteEntry.h"

namespace spritegen {

// Interface basics: buttons, panels, card frames and backgrounds, rings, the joystick, marks.
class InterfaceArt {
public:
    static void AddTo(SpriteList& list);

    InterfaceArt() = delete;
};

}  // namespace spritegen

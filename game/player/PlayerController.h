#pragma once
#include "game/characters/BaseAnimation.h"

namespace game {

// The player character: a BaseAnimation with its skin and canned starts. So far an anchor for the
// game manager and the hub events; movement, inventory, set-up and hiding come with the player
// itself.
class PlayerController : public BaseAnimation {};

}  // namespace game

#pragma once
#include "game/characters/PetTask.h"

namespace game {

// The monkey's one-shot fetch: take the level's farthest unpicked tool bundle and bring its tools
// to the player.
class PetPickToolTask : public PetTask {
public:
    PetPickToolTask();
};

}  // namespace game

#pragma once
#include "game/characters/PetTask.h"

namespace game {

// A chaser's run across the arena to a point ahead of it, now and then straight at the player.
class OperaKingMoveTask : public PetTask {
public:
    OperaKingMoveTask();
};

}  // namespace game

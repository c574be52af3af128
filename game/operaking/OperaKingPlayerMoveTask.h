#pragma once
#include "game/characters/PetTask.h"

namespace game {

// The player's dash: added as a trigger task while the move button is held, it ends the spin at
// once and runs him forward; it runs once, then the spin resumes.
class OperaKingPlayerMoveTask : public PetTask {
public:
    OperaKingPlayerMoveTask();
};

}  // namespace game

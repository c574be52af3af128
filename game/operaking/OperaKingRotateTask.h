#pragma once
#include "game/characters/PetTask.h"

namespace game {

// The arena characters' spin on the spot: turns at rotateSpeed degrees a second, one way or the
// other. The chasers flip their way at every restart (autoChangeDirection); the player's way is
// `direction`, which his presses flip.
class OperaKingRotateTask : public PetTask {
public:
    OperaKingRotateTask(float rotateSpeed, bool autoChangeDirection);

    float rotateSpeed = 0.f;
    bool autoChangeDirection = false;
    float direction = 1.f;
};

}  // namespace game

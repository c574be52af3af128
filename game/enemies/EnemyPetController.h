#pragma once
#include "game/characters/BaseBotAnimation.h"

namespace game {

// The guard dog: an AI character with its own task machine, seen by the player's cat. So far only
// what the game manager calls at the end of the warm-up; its patrol, bark and chase come with the
// dog itself.
class EnemyPetController : public BaseBotAnimation {
public:
    // Runs the character's task machine (end of the warm-up); nothing when none is set.
    virtual void RunStateMachine();
};

}  // namespace game

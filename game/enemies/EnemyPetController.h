#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/characters/BaseStateMachine.h"

namespace game {

// The guard dog. So far only what the game manager calls at the end of the warm-up.
class EnemyPetController : public eng::Component {
public:
    // Runs the character's task machine (end of the warm-up); nothing when none is set.
    virtual void RunStateMachine();

    // The character's task machine, set in the scene.
    eng::Ref<BaseStateMachine> stateMachine;
};

}  // namespace game

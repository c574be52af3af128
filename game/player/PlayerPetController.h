#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/characters/BaseStateMachine.h"
#include "game/data/ItemID.h"

namespace game {

// The player's pet. So far only what the game manager calls from its setup and at the end of the
// warm-up.
class PlayerPetController : public eng::Component {
public:
    // Prepares the pet for the level. Not yet written: a no-op until the pet's tasks exist.
    virtual void Init();
    // Runs the character's task machine (end of the warm-up); nothing when none is set.
    virtual void RunStateMachine();

    // The skin item the player must own for the pet to take part.
    ItemID skinID = ItemID::None;

    // The character's task machine, set in the scene.
    eng::Ref<BaseStateMachine> stateMachine;
};

}  // namespace game

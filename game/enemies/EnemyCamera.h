#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/characters/BaseStateMachine.h"
#include "game/characters/PetTask.h"

namespace game {

// A security camera of a level. So far only what the game manager reads and calls at the end of
// the warm-up.
class EnemyCamera : public eng::Component {
public:
    // Runs the character's task machine (end of the warm-up); nothing when none is set.
    virtual void RunStateMachine();
    // Switches the camera on for a level with its task types. Not yet written beyond marking it
    // initialised: the tasks come with the camera itself.
    virtual void Init(const std::vector<PetTaskType>& states, bool isPreview);

    // Set once the level has switched the camera on for this level.
    bool IsInit = false;

    // The character's task machine, set in the scene.
    eng::Ref<BaseStateMachine> stateMachine;
};

}  // namespace game

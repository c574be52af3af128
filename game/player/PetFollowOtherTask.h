#pragma once
#include "engine/core/Ref.h"
#include "game/characters/BaseAnimation.h"
#include "game/characters/PetTask.h"

namespace game {

// A pet's looping "keep behind this character" task. Its duration is the period after which the
// task ends and starts again (0: it restarts every few frames); the pets use it with the player.
class PetFollowOtherTask : public PetTask {
public:
    PetFollowOtherTask(eng::Ref<BaseAnimation> followed, float period);

    eng::Ref<BaseAnimation> target;
};

}  // namespace game

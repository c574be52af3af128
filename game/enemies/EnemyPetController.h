#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/characters/AnimationClipName.h"
#include "game/characters/BaseBotAnimation.h"

namespace game {

// The guard dog: an AI character with its own task machine, seen by the player's cat. So far only
// what the game manager calls at the end of the warm-up; its patrol, bark and chase come with the
// dog itself.
class EnemyPetController : public BaseBotAnimation {
public:
    // Runs the character's task machine (end of the warm-up); nothing when none is set.
    virtual void RunStateMachine();
    using BaseBotAnimation::Init;
    // Takes the level's task list and routes. Not yet written: accepted and ignored until the dog's
    // patrol exists.
    virtual void Init(const std::vector<AnimationClipName>& states, const std::vector<eng::Ref<eng::Transform>>& walkPath,
                      const std::vector<eng::Ref<eng::Transform>>& runPath, bool isPreview);
};

}  // namespace game

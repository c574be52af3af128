#pragma once
#include "engine/core/Ref.h"
#include "game/characters/BaseBotAnimation.h"
#include "game/characters/BaseStateMachine.h"
#include "game/characters/PetTask.h"

namespace game {

// A pet's one-shot attack on another character (the cat on the guard dog, the parrot on the
// enemy): run there, hand the victim its beaten task as a trigger and its after-beaten tasks as
// normal tasks, then play the attack. Added as a trigger task that pushes aside the pet's follow
// task; it may start at most once per cool-down.
class PetAttackTask : public PetTask {
public:
    static constexpr float kCoolDown = 10.f;

    PetAttackTask(eng::Ref<BaseBotAnimation> victim, BaseStateMachine::TaskPtr beaten,
                  BaseStateMachine::TaskList afterBeaten);

    eng::Ref<BaseBotAnimation> target;
    BaseStateMachine::TaskPtr beatenTask;
    BaseStateMachine::TaskList afterBeatenTasks;
};

}  // namespace game

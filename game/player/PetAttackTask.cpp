/*
 * Fills in the attack record: who is hit and which tasks the victim is handed. No path points are
 * passed, because the run aims at the victim's current position instead.
 */
#include "game/player/PetAttackTask.h"

#include <utility>

namespace game {

PetAttackTask::PetAttackTask(eng::Ref<BaseBotAnimation> victim, BaseStateMachine::TaskPtr beaten,
                             BaseStateMachine::TaskList afterBeaten)
    : PetTask(AnimationClipName::Punish, PetTaskType::PetAttack, TaskLoop::Once, TaskPriority::ForceDoneOther,
              Speed::Run, {}),
      target(std::move(victim)),
      beatenTask(std::move(beaten)),
      afterBeatenTasks(std::move(afterBeaten)) {
    canDetechOther = false;
    coolDown = kCoolDown;
}

}  // namespace game

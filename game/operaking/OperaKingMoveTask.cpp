/*
 * Fixes the run's settings; its type selects the coroutine that moves the chaser.
 */
#include "game/operaking/OperaKingMoveTask.h"

namespace game {

OperaKingMoveTask::OperaKingMoveTask()
    : PetTask(AnimationClipName::Run, PetTaskType::OperaKingMove, TaskLoop::Loop, TaskPriority::Normal, Speed::Run, {}) {}

}  // namespace game

/*
 * Configures the dash as a one-shot task at running speed that forces others to finish.
 */
#include "game/operaking/OperaKingPlayerMoveTask.h"

namespace game {

OperaKingPlayerMoveTask::OperaKingPlayerMoveTask()
    : PetTask(AnimationClipName::Idle, PetTaskType::OperaKingPlayerMove, TaskLoop::Once, TaskPriority::ForceDoneOther,
              Speed::Run, {}) {}

}  // namespace game

/*
 * Configures the spin as a looping task of normal priority with no travel speed, turning at the
 * given rate.
 */
#include "game/operaking/OperaKingRotateTask.h"

namespace game {

OperaKingRotateTask::OperaKingRotateTask(float speed, bool autoChange)
    : PetTask(AnimationClipName::Idle, PetTaskType::OperaKingRotate, TaskLoop::Loop, TaskPriority::Normal, Speed::None,
              {}),
      rotateSpeed(speed),
      autoChangeDirection(autoChange) {}

}  // namespace game

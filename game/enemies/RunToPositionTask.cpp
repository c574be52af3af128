/*
 * Builds the one-shot run record with detection switched on, so the enemy can still notice the
 * player on his way.
 */
#include "game/enemies/RunToPositionTask.h"

#include <utility>

namespace game {

RunToPositionTask::RunToPositionTask(std::vector<eng::Ref<eng::Transform>> _destinations)
    : EnemyTask(EnemyTaskType::EnemyRunToPosition, TaskLoop::Once, TaskPriority::ForceDoneOther, Speed::Run),
      destinations(std::move(_destinations)) {
    canDetechOther = true;
}

}  // namespace game

/*
 * Builds the looping follow record without path points, since its body takes the aim from the live
 * target.
 */
#include "game/player/PetFollowOtherTask.h"

#include <utility>

namespace game {

PetFollowOtherTask::PetFollowOtherTask(eng::Ref<BaseAnimation> followed, float period)
    : PetTask(AnimationClipName::Run, PetTaskType::PetFollowOther, TaskLoop::Loop, TaskPriority::Normal, Speed::Run,
              {}),
      target(std::move(followed)) {
    duration = period;
}

}  // namespace game

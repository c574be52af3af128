/*
 * Presets the record that PetPickToolTaskCoroutine carries out, matched to it through TaskType.
 */
#include "game/player/PetPickToolTask.h"

namespace game {

PetPickToolTask::PetPickToolTask() {
    TaskType = PetTaskType::PetPickTool;
    speed = Speed::Run;
    loop = TaskLoop::Once;
    priority = TaskPriority::Normal;
}

}  // namespace game

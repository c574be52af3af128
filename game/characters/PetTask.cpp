#include "game/characters/PetTask.h"

namespace game {

PetTask::PetTask(AnimationClipName clip, PetTaskType type, TaskLoop taskLoop, TaskPriority taskPriority,
                 Speed moveSpeed, std::vector<glm::vec3> points)
    : TaskType(type), animationName(clip), speed(moveSpeed), paths(std::move(points)) {
    loop = taskLoop;
    priority = taskPriority;
}

void PetTask::Describe(eng::FieldBuilder<PetTask, PetTask>& f) {
    f.Field("TaskType", &PetTask::TaskType)
        .Field("animationName", &PetTask::animationName)
        .Field("speed", &PetTask::speed)
        .Field("paths", &PetTask::paths)
        .Field("loop", &PetTask::loop)
        .Field("priority", &PetTask::priority)
        .Field("canDetechOther", &PetTask::canDetechOther)
        .Field("duration", &PetTask::duration)
        .Field("coolDown", &PetTask::coolDown);
}

}  // namespace game

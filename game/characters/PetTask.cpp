/*
 * Runs a pet task by passing the machine's hooks on to a body object chosen by the record's type.
 * The body is made by whichever hook needs it first and is reused until DestroyTask empties the
 * slot.
 */
#include "game/characters/PetTask.h"

#include "game/characters/BaseBotAnimation.h"
#include "game/characters/PetTaskCoroutine.h"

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

// TaskType is read only when the slot is empty, so changing it later has no effect until the body
// has been dropped.
PetTaskCoroutine& PetTask::Body() {
    return *body.GetOrMake([this] { return PetTaskCoroutine::Create(TaskType, *this); });
}

void PetTask::StartTask() {
    Task::StartTask();
    // The cone is set before the body starts, so whatever the body's own StartTask does comes
    // after it.
    if (BaseBotAnimation* character = bot.Get()) character->SetConeVisualActive(CanDetectOtherCharacter());
    Body().StartTask();
}

// Every pet type has a body, so the record runs one made now if it has none yet.
eng::Routine PetTask::UpdateTask() {
    static_cast<void>(Body());
    return body.Run();
}

void PetTask::DoneTask() { Body().DoneTask(); }

void PetTask::StopTask() { Body().StopTask(); }

void PetTask::DestroyTask() { body.Reset(); }

// A preview character never detects others, whatever the flag says; with no character the flag
// alone decides.
bool PetTask::CanDetectOtherCharacter() const {
    const BaseBotAnimation* character = bot.Get();
    return canDetechOther && !(character && character->IsPreview);
}

}  // namespace game

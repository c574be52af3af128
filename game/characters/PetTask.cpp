#include "game/characters/PetTask.h"

#include "game/characters/BaseBotAnimation.h"
#include "game/characters/PetTaskCoroutine.h"
#include "game/characters/SteppedRoutine.h"

namespace game {
namespace {

// Steps the body through the machine so its checks run after each of the body's steps; holding
// the body keeps it alive for as long as its routine may still run.
eng::Routine RunBody(std::shared_ptr<PetTaskCoroutine> body) { co_yield StepThrough(body->UpdateTask()); }

}  // namespace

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

PetTaskCoroutine& PetTask::Body() { return *SharedBody(); }

const std::shared_ptr<PetTaskCoroutine>& PetTask::SharedBody() {
    if (!body.ptr) body.ptr = PetTaskCoroutine::Create(TaskType, *this);
    return body.ptr;
}

void PetTask::StartTask() {
    Task::StartTask();
    if (BaseBotAnimation* character = bot.Get()) character->SetConeVisualActive(CanDetectOtherCharacter());
    Body().StartTask();
}

eng::Routine PetTask::UpdateTask() { return RunBody(SharedBody()); }

void PetTask::DoneTask() { Body().DoneTask(); }

void PetTask::StopTask() { Body().StopTask(); }

void PetTask::DestroyTask() { body.ptr.reset(); }

bool PetTask::CanDetectOtherCharacter() const {
    const BaseBotAnimation* character = bot.Get();
    return canDetechOther && !(character && character->IsPreview);
}

}  // namespace game

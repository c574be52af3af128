#include "game/player/PetFollowOtherTaskCoroutine.h"

#include "engine/core/Time.h"
#include "game/player/PetFollowOtherTask.h"

namespace game {
namespace {
const bool registered = PetTaskCoroutine::Register(
    PetTaskType::PetFollowOther, [] { return std::make_shared<PetFollowOtherTaskCoroutine>(); });
}

void PetFollowOtherTaskCoroutine::StartTask() {
    PetTaskCoroutine::StartTask();
    record = dynamic_cast<PetFollowOtherTask*>(task());
    target = record ? record->target : eng::Ref<BaseAnimation>();
    pet = eng::Ref<BaseBotAnimation>(Bot());
    startTime = eng::Time::time();
    if (AimBehindTarget()) pet->StopAnim(BaseAnimation::kCannedFade);
}

eng::Routine PetFollowOtherTaskCoroutine::UpdateTask() {
    const float period = record ? record->duration : 0.f;
    while (eng::Time::time() - startTime < period) {
        if (!AimBehindTarget()) co_return;
        BaseBotAnimation* self = pet.Get();
        const eng::NavMeshAgent* agent = self->Agent.Get();
        self->AnimMovement(agent ? agent->speed : 0.f);
        co_yield nullptr;
    }
}

bool PetFollowOtherTaskCoroutine::AimBehindTarget() {
    BaseBotAnimation* self = pet.Get();
    const BaseAnimation* followed = target.Get();
    if (!self || !followed) return false;
    self->SetDestination(followed->GetBehindPos());
    return true;
}

}  // namespace game

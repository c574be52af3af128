/*
 * Keeps a pet heading for the spot behind its target. StartTask captures the pet, target and start
 * time, and UpdateTask re-aims and feeds the agent's speed to the movement animation until the
 * period is over.
 */
#include "game/player/PetFollowOtherTaskCoroutine.h"

#include "engine/core/Time.h"
#include "game/player/PetFollowOtherTask.h"

namespace game {
void PetFollowOtherTaskCoroutine::StartTask() {
    PetTaskCoroutine::StartTask();
    record = dynamic_cast<PetFollowOtherTask*>(task());
    target = record ? record->target : eng::Ref<BaseAnimation>();
    pet = eng::Ref<BaseBotAnimation>(Bot());
    startTime = eng::Time::time();
    // With a zero period the loop in UpdateTask makes no pass, so this is the run's one aim.
    AimBehindTarget();
    if (BaseBotAnimation* self = pet.Get()) self->StopAnim(BaseAnimation::kCannedFade);
}

eng::Routine PetFollowOtherTaskCoroutine::UpdateTask() {
    // A 10 second period started at time 42 ends on the first step at 52 or later.
    const float period = record ? record->duration : 0.f;
    // Without a target (or once it is gone) the period still runs; there is just no one to aim at.
    while (eng::Time::time() - startTime < period) {
        AimBehindTarget();
        BaseBotAnimation* self = pet.Get();
        if (!self) co_return;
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

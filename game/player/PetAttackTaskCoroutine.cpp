/*
 * Drives the attack as three routines that UpdateTask runs in turn: the chase, the hand-over and
 * the strike. They share the record, pet and target fetched at its start. The two characters are
 * held as Refs and looked up again after waits, because either may disappear between frames.
 */
#include "game/player/PetAttackTaskCoroutine.h"

#include "game/characters/SteppedRoutine.h"
#include "game/player/PetAttackTask.h"
#include "game/player/PlayerSkinPrefab.h"

namespace game {
namespace {
// A character without an agent counts as a point.
[[nodiscard]] float AgentRadius(const BaseBotAnimation& c) {
    const eng::NavMeshAgent* agent = c.Agent.Get();
    return agent ? agent->radius : 0.f;
}

}  // namespace

// Distance is measured on the ground plane, so a height difference does not prevent contact. With
// radii 0.3 and 0.5 and the 0.05 margin, the pet has arrived at 0.85 or closer.
bool PetAttackTaskCoroutine::HasReached(BaseBotAnimation& pet, const BaseBotAnimation& target) {
    if (pet.IsReachDestination()) return true;
    const glm::vec3 a = pet.GetPos();
    const glm::vec3 b = target.GetPos();
    const float flat = glm::length(glm::vec2(a.x - b.x, a.z - b.z));
    return flat <= AgentRadius(pet) + AgentRadius(target) + kContactMargin;
}

eng::Routine PetAttackTaskCoroutine::UpdateTask() {
    record = dynamic_cast<PetAttackTask*>(task());
    target = record ? record->target : eng::Ref<BaseBotAnimation>();
    pet = eng::Ref<BaseBotAnimation>(Bot());
    // A task of another type leaves the target empty, so the routine ends here before the record
    // is used.
    if (!pet || !target) co_return;
    co_yield StepThrough(RunToTarget());
    co_yield StepThrough(HandOverTasks());
    co_yield StepThrough(PlayAttack());
}

eng::Routine PetAttackTaskCoroutine::RunToTarget() {
    pet->SetSpeed(Speed::Run);
    pet->SetDestination(target->GetPos());
    pet->StopAnim(BaseAnimation::kCannedFade);
    for (;;) {
        BaseBotAnimation* self = pet.Get();
        const BaseBotAnimation* victim = target.Get();
        if (!self || !victim || HasReached(*self, *victim)) co_return;
        // The victim may be moving, so the destination is renewed every frame.
        self->SetDestination(victim->GetPos());
        co_yield nullptr;
    }
}

// Comes before the strike so that the victim has its reaction when the clip starts. A victim
// without a state machine gets no tasks, but the attack still plays.
eng::Routine PetAttackTaskCoroutine::HandOverTasks() {
    BaseBotAnimation* victim = target.Get();
    BaseStateMachine* machine = victim ? victim->stateMachine.Get() : nullptr;
    if (!machine) co_return;
    const eng::Ref<BaseStateMachine> alive(machine);
    // The victim's additions are its machine's routines: stepped only while that machine exists.
    const auto stillThere = [alive] { return static_cast<bool>(alive); };
    if (record->beatenTask) {
        BaseStateMachine::TaskList beaten{record->beatenTask};
        co_yield StepThrough(machine->IE_AddTriggerTask(std::move(beaten)), stillThere);
    }
    if (!record->afterBeatenTasks.empty() && alive)
        co_yield StepThrough(alive->IE_AddNormalTasks(record->afterBeatenTasks), stillThere);
}

eng::Routine PetAttackTaskCoroutine::PlayAttack() {
    BaseBotAnimation* self = pet.Get();
    const BaseBotAnimation* victim = target.Get();
    if (!self || !victim) co_return;
    // Navigation goes off before the transform is written directly; DoneTask and StopTask restore
    // it.
    if (eng::NavMeshAgent* agent = self->Agent.Get()) agent->SetEnabled(false);
    // Without a skin the victim's own transform gives the place.
    const PlayerSkinPrefab* model = victim->Skin();
    const eng::Transform& place = model ? model->transform() : victim->transform();
    self->transform().SetPosition(place.position());
    self->transform().SetRotation(place.rotation());
    co_yield StepThrough(MyWaitForSeconds(self->PlayAnimationInfo(record->animationName, -1.f, BaseAnimation::kCannedFade)));
}

void PetAttackTaskCoroutine::DoneTask() {
    PetTaskCoroutine::DoneTask();
    EnableAgent();
}

void PetAttackTaskCoroutine::StopTask() {
    PetTaskCoroutine::StopTask();
    EnableAgent();
}

// Asks Bot() instead of the pet field, which stays unset until UpdateTask first runs.
void PetAttackTaskCoroutine::EnableAgent() const {
    const BaseBotAnimation* self = Bot();
    if (eng::NavMeshAgent* agent = self ? self->Agent.Get() : nullptr) agent->SetEnabled(true);
}

}  // namespace game

#include "game/player/PetAttackTaskCoroutine.h"

#include "game/characters/MyWaitForSeconds.h"
#include "game/player/PetAttackTask.h"
#include "game/player/PlayerSkinPrefab.h"

namespace game {
namespace {
[[nodiscard]] float AgentRadius(const BaseBotAnimation& c) {
    const eng::NavMeshAgent* agent = c.Agent.Get();
    return agent ? agent->radius : 0.f;
}

// Steps `inner` by hand, one hand-over per step, while `alive` still holds; a nested routine
// would keep the machine from checking for triggers until it finished.
template <typename Alive>
eng::Routine StepWhile(eng::Routine inner, Alive alive) {
    while (alive() && inner.MoveNext()) co_yield inner.TakeCurrent();
}

}  // namespace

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
    if (!pet || !target) co_return;
    eng::Routine run = RunToTarget();
    while (run.MoveNext()) co_yield run.TakeCurrent();
    eng::Routine hand = HandOverTasks();
    while (hand.MoveNext()) co_yield hand.TakeCurrent();
    eng::Routine attack = PlayAttack();
    while (attack.MoveNext()) co_yield attack.TakeCurrent();
}

eng::Routine PetAttackTaskCoroutine::RunToTarget() {
    pet->SetSpeed(Speed::Run);
    pet->SetDestination(target->GetPos());
    pet->StopAnim(BaseAnimation::kCannedFade);
    for (;;) {
        BaseBotAnimation* self = pet.Get();
        const BaseBotAnimation* victim = target.Get();
        if (!self || !victim || HasReached(*self, *victim)) co_return;
        self->SetDestination(victim->GetPos());
        co_yield nullptr;
    }
}

eng::Routine PetAttackTaskCoroutine::HandOverTasks() {
    BaseBotAnimation* victim = target.Get();
    BaseStateMachine* machine = victim ? victim->stateMachine.Get() : nullptr;
    if (!machine) co_return;
    const eng::Ref<BaseStateMachine> alive(machine);
    const auto stillThere = [alive] { return static_cast<bool>(alive); };
    if (record->beatenTask) {
        eng::Routine add = StepWhile(machine->IE_AddTriggerTask({record->beatenTask}), stillThere);
        while (add.MoveNext()) co_yield add.TakeCurrent();
    }
    if (!record->afterBeatenTasks.empty() && alive) {
        eng::Routine add = StepWhile(alive->IE_AddNormalTasks(record->afterBeatenTasks), stillThere);
        while (add.MoveNext()) co_yield add.TakeCurrent();
    }
}

eng::Routine PetAttackTaskCoroutine::PlayAttack() {
    BaseBotAnimation* self = pet.Get();
    const BaseBotAnimation* victim = target.Get();
    if (!self || !victim) co_return;
    if (eng::NavMeshAgent* agent = self->Agent.Get()) agent->SetEnabled(false);
    const PlayerSkinPrefab* model = victim->Skin();
    const eng::Transform& place = model ? model->transform() : victim->transform();
    self->transform().SetPosition(place.position());
    self->transform().SetRotation(place.rotation());
    MyWaitForSeconds wait(self->PlayAnimationInfo(record->animationName, -1.f, BaseAnimation::kCannedFade));
    while (wait.KeepWaiting()) co_yield nullptr;
}

void PetAttackTaskCoroutine::DoneTask() {
    PetTaskCoroutine::DoneTask();
    EnableAgent();
}

void PetAttackTaskCoroutine::StopTask() {
    PetTaskCoroutine::StopTask();
    EnableAgent();
}

void PetAttackTaskCoroutine::EnableAgent() const {
    const BaseBotAnimation* self = Bot();
    if (eng::NavMeshAgent* agent = self ? self->Agent.Get() : nullptr) agent->SetEnabled(true);
}

}  // namespace game

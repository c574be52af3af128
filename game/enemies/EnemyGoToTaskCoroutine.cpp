/*
 * Walks the enemy to his task's item and then queues what he does there. StartTask sets the
 * destination and keeps in onTheWay whether it can be reached; UpdateTask waits for arrival and
 * hands the follow-up task to the controller.
 */
#include "game/enemies/EnemyGoToTaskCoroutine.h"

#include "engine/core/Log.h"
#include "game/enemies/EnemyController.h"
#include "game/level/PrankObjective.h"

namespace game {

void EnemyGoToTaskCoroutine::StartTask(EnemyTask& _task) {
    EnemyTaskCoroutine::StartTask(_task);
    // Cleared first, so the early returns below make UpdateTask end at once.
    onTheWay = false;
    EnemyController* e = Enemy();
    const Item* item = _task.TargetObjective.Get();
    if (!e) return;
    if (!item) {
        eng::Log::Warning("Enemy task {}: its item is not in the level; skipped", _task.Name());
        return;
    }
    OverrideGoClip();
    e->StopAnim(BaseAnimation::kCannedFade);
    onTheWay = e->SetDestinationReachable(item->GetPos(), _task.Name());
    e->SetSpeed(_task.speed);
}

eng::Routine EnemyGoToTaskCoroutine::UpdateTask() {
    if (!onTheWay) co_return;
    while (Enemy() && !Enemy()->IsReachDestination()) co_yield nullptr;
    EnemyController* e = Enemy();
    PrankObjective* target = Prank();
    if (!e || !target) co_return;
    // Both conditions must hold: a Touch trap that is not ready gets the ordinary use.
    const bool springs = target->IsReady() && target->TriggerType == PrankTriggerType::Touch;
    const EnemyTaskType next = springs ? EnemyTaskType::EnemyTriggerPrank : EnemyTaskType::EnemyUsePrank;
    co_yield e->AddPrankTask(eng::Ref<PrankObjective>(target), next, Task::TaskPriority::Normal);
}

}  // namespace game

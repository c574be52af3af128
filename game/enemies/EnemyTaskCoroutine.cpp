#include "game/enemies/EnemyTaskCoroutine.h"


#include "game/enemies/EnemyCatchedPlayerTaskCoroutine.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyGoToTaskCoroutine.h"
#include "game/enemies/EnemyRunToPositionTaskCoroutine.h"
#include "game/enemies/EnemySeekPlayerTaskCoroutine.h"
#include "game/enemies/EnemyStayTaskCoroutine.h"
#include "game/enemies/EnemyTriggerPrankTaskCoroutine.h"
#include "game/enemies/EnemyUsePrankTaskCoroutine.h"
#include "game/level/PrankObjective.h"

namespace game {

// The set of types is closed and every body lives in this folder, so the lookup is a plain switch:
// adding a type without a body is a compile-time warning here, not a silent base body at run time.
std::shared_ptr<EnemyTaskCoroutine> EnemyTaskCoroutine::Create(EnemyTaskType type) {
    switch (type) {
        case EnemyTaskType::EnemyGoTo: return std::make_shared<EnemyGoToTaskCoroutine>();
        case EnemyTaskType::EnemySeekPlayer: return std::make_shared<EnemySeekPlayerTaskCoroutine>();
        case EnemyTaskType::EnemyRunToPosition: return std::make_shared<EnemyRunToPositionTaskCoroutine>();
        case EnemyTaskType::EnemyStay: return std::make_shared<EnemyStayTaskCoroutine>();
        case EnemyTaskType::EnemyTriggerPrank: return std::make_shared<EnemyTriggerPrankTaskCoroutine>();
        case EnemyTaskType::EnemyUsePrank: return std::make_shared<EnemyUsePrankTaskCoroutine>();
        case EnemyTaskType::EnemyCatchedPlayer: return std::make_shared<EnemyCatchedPlayerTaskCoroutine>();
        case EnemyTaskType::None: break;
    }
    return nullptr;
}

void EnemyTaskCoroutine::StartTask(EnemyTask& _task) {
    task = &_task;
    enemy = _task.enemy;
    prank = eng::Ref<PrankObjective>(_task.TargetPrank());
    if (EnemyController* e = Enemy()) e->SetSpeed(_task.speed);
}

eng::Routine EnemyTaskCoroutine::UpdateTask() { co_yield nullptr; }

void EnemyTaskCoroutine::OverrideGoClip() const {
    EnemyController* e = Enemy();
    if (!e || !task->goClip) return;
    e->SwapAnimationClips({{AnimationClipName::Walk, task->goClip}, {AnimationClipName::Run, task->goClip}});
}

void EnemyTaskCoroutine::RestoreGoClip() const {
    EnemyController* e = Enemy();
    if (e && task && task->goClip) e->LoadAnimations();
}

}  // namespace game

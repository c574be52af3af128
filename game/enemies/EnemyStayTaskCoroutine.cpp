/*
 * Holds the enemy still while the record's clip plays. A duration of 0 with a 2.5 s clip gives a
 * stay of 2.5 s, and with no enemy either it is 0.
 */
#include "game/enemies/EnemyStayTaskCoroutine.h"

#include "game/characters/MyWaitForSeconds.h"
#include "game/enemies/EnemyController.h"

namespace game {

void EnemyStayTaskCoroutine::StartTask(EnemyTask& _task) {
    EnemyTaskCoroutine::StartTask(_task);
    EnemyController* e = Enemy();
    const float clipLength = e ? e->PlayAnim(_task.animationName, BaseAnimation::kCannedFade) : 0.f;
    stay = _task.duration > 0.f ? _task.duration : clipLength;
    // Must follow the base StartTask, which set the record's own speed.
    if (e) e->SetSpeed(0.f);
}

eng::Routine EnemyStayTaskCoroutine::UpdateTask() {
    MyWaitForSeconds wait(stay);
    while (wait.KeepWaiting()) co_yield nullptr;
}

}  // namespace game

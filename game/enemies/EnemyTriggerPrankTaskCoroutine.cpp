/*
 * Plays out a sprung trap as a chain: the spring, the angry turn to the camera, the scoring and
 * the repair. Three flags, cleared at each start, record how far the chain got, and OnDone reads
 * them to supply the steps an interruption left out. The target and the enemy are looked up again
 * after a yield, since either may be gone by then.
 */
#include "game/enemies/EnemyTriggerPrankTaskCoroutine.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/characters/MyWaitForSeconds.h"
#include "game/characters/SteppedRoutine.h"
#include "game/enemies/EnemyController.h"
#include "game/level/PrankObjective.h"
#include "game/play/CameraManager.h"
#include "game/play/GameEventsSystem.h"
#include "game/play/GameManager.h"

namespace game {
namespace {

bool GameIsOver() {
    const GameManager* gm = GameManager::Instance();
    return gm && gm->state() == GameManager::GameState::Over;
}

}  // namespace

void EnemyTriggerPrankTaskCoroutine::StartTask(EnemyTask& _task) {
    EnemyTaskCoroutine::StartTask(_task);
    if (!Prank()) eng::Log::Warning("Enemy task {}: its prank target is not in the level; skipped", _task.Name());
    GameEventsSystem::OnEnemySurprise.Invoke(Enemy(), Prank());
    doneFixed = false;
    startFix = false;
    scored = false;
}

eng::Routine EnemyTriggerPrankTaskCoroutine::UpdateTask() {
    if (!Prank() || !Enemy()) co_return;
    co_yield StepThrough(Spring());
    if (!Prank() || !Enemy()) co_return;
    // Read once and kept, so the angry turn and the repair below follow the same choice even if
    // the target's tasks change during the yields.
    const bool withAfterTasks = Prank()->HasAfterTriggerTask();
    if (!withAfterTasks) co_yield StepThrough(AngryAtTheCamera());
    if (!Prank() || !Enemy()) co_return;
    const bool rage = StartFixAndScore();
    // The last prank won the level: the game-over stop has already ended this task.
    if (GameIsOver() || !Prank() || !Enemy()) co_return;
    // Leaves doneFixed false on purpose of the closing step: OnDone then settles the repair
    // through DoneFix.
    if (rage) {
        eng::Log::Info("Enemy angry");
        co_return;
    }
    if (!withAfterTasks) co_yield Prank()->PlayEnemyFixAnim(enemy);
    // Reached after the repair has played or when the after-trigger tasks take its place; from
    // here on OnDone leaves DoneFix out.
    doneFixed = true;
    if (Prank()) co_yield Prank()->RoutineEnemyAfterTrigger(enemy);
}

// The trap's own animation is handed over whole: it cannot be cut short once it plays.
eng::Routine EnemyTriggerPrankTaskCoroutine::Spring() {
    if (Prank()->TriggerType == PrankTriggerType::Seen) {
        co_yield Prank()->PlayEnemySeeTriggerAnim(enemy);
        co_return;
    }
    const AnimationInfo* use = Prank()->GetAnimationInfo(AnimationClipName::Use);
    // The delay applies only to a use record with some length; with none, or a length of 0, the
    // trap springs at once.
    if (use && use->Length() > 0.f) {
        MyWaitForSeconds delay(kTouchDelay);
        while (delay.KeepWaiting()) co_yield nullptr;
    }
    if (Prank() && Enemy()) co_yield Prank()->PlayEnemyTriggerAnim(enemy);
}

eng::Routine EnemyTriggerPrankTaskCoroutine::AngryAtTheCamera() {
    // The player's view of the house, not whichever camera renders last (the HUD's overlay may).
    const CameraManager* cameras = CameraManager::Instance();
    if (const eng::Camera* camera = cameras ? cameras->GetGameplayCamera() : nullptr)
        Enemy()->RotateToObj(camera->transform());
    GameEventsSystem::OnEnemyAngryAfterTrigger.Invoke(Enemy(), Prank());
    MyWaitForSeconds angry(Enemy()->AnimStartAngry());
    while (angry.KeepWaiting()) co_yield nullptr;
}

bool EnemyTriggerPrankTaskCoroutine::StartFixAndScore() {
    Enemy()->RotateToObj(Prank()->transform());
    GameEventsSystem::OnEnemyStartFix.Invoke(Enemy(), Prank());
    startFix = true;
    GameManager* gm = GameManager::Instance();
    // Raised before ScoreTrigger, because a winning score can end this task from inside that call.
    // OnDone would then find the flag still down and score the same prank a second time.
    scored = true;
    return gm && gm->ScoreTrigger(Prank());
}

void EnemyTriggerPrankTaskCoroutine::OnDone() {
    PrankObjective* target = Prank();
    if (!target) return;
    target->SetState(PrankObjectiveState::None);
    target->DoneEnemyTrigger();
    // When the task was cut short before the fix step, listeners have not had this event yet, so
    // it is sent here.
    if (!startFix) GameEventsSystem::OnEnemyStartFix.Invoke(Enemy(), target);
    if (!scored) {
        scored = true;
        if (GameManager* gm = GameManager::Instance()) static_cast<void>(gm->ScoreTrigger(target));
    }
    // Still false after a rage or an early stop, but true once the repair is done or handed over.
    if (!doneFixed)
        if (EnemyController* e = Enemy()) target->DoneFix(*e);
}

}  // namespace game

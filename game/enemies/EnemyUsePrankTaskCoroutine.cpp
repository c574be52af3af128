#include "game/enemies/EnemyUsePrankTaskCoroutine.h"

#include <variant>

#include "engine/core/Log.h"
#include "game/characters/SteppedRoutine.h"
#include "game/enemies/EnemyController.h"
#include "game/play/GameManager.h"
#include "game/player/PlayerController.h"
#include "game/ui/UI_TrapSetupProgressBar.h"

namespace game {
namespace {

// Runs `routine` one step per frame, polling each timed wait it yields here instead of handing it
// on, so that the machine's checks run on every frame of the use.
eng::Routine FrameByFrame(eng::Routine routine) {
    while (routine.MoveNext()) {
        eng::WaitValue step = routine.TakeCurrent();
        eng::CustomYieldInstruction* wait = nullptr;
        if (auto* raw = std::get_if<eng::CustomYieldInstruction*>(&step)) wait = *raw;
        if (auto* held = std::get_if<std::shared_ptr<eng::CustomYieldInstruction>>(&step)) wait = held->get();
        do co_yield nullptr;
        while (wait && wait->KeepWaiting());
    }
}

}  // namespace

void EnemyUsePrankTaskCoroutine::StartTask(EnemyTask& _task) {
    EnemyTaskCoroutine::StartTask(_task);
    PrankObjective* target = Prank();
    EnemyController* e = Enemy();
    if (!target) {
        eng::Log::Warning("Enemy task {}: its prank target is not in the level; skipped", _task.Name());
        return;
    }
    stBeforeUse = target->State();
    const GameManager* gm = GameManager::Instance();
    if (e && !e->IsPreview && gm)
        if (PlayerController* player = gm->pController.Get()) player->OnEnemyStartUse(e, target);
    // A set-up still under way on this target is lost: its bar goes with it.
    if (target->State() == PrankObjectiveState::Setup)
        if (UI_TrapSetupProgressBar* bar = UI_TrapSetupProgressBar::Instance()) bar->Stop();
}

eng::Routine EnemyUsePrankTaskCoroutine::UpdateTask() {
    PrankObjective* target = Prank();
    if (!target) co_return;
    eng::Ref<PrankObjective> alive = prank;
    co_yield StepThrough(FrameByFrame(target->PlayEnemyUseAnim(enemy)), [alive] { return static_cast<bool>(alive); });
}

void EnemyUsePrankTaskCoroutine::OnDone() const {
    PrankObjective* target = Prank();
    if (!target) return;
    target->DoneEnemyUse();
    target->SetState(stBeforeUse == PrankObjectiveState::Setup ? PrankObjectiveState::Wait : stBeforeUse);
}

}  // namespace game

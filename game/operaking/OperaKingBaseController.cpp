/*
 * Set-up shared by the arena characters: ResetCharacter clears what the last run left, then
 * GiveTasks supplies the machine with new tasks.
 */
#include "game/operaking/OperaKingBaseController.h"

#include "engine/core/GameObject.h"
#include "engine/routine/RoutineScheduler.h"

namespace game {

void OperaKingBaseController::SetIsMoving(bool value) {
    isMoving = value;
    OnMoveChange(value);
}

void OperaKingBaseController::OnMoveChange(bool /*moving*/) {}

void OperaKingBaseController::ResetCharacter() {
    LoadSkin();
    if (!Agent) Agent = eng::Ref<eng::NavMeshAgent>(GetComponent<eng::NavMeshAgent>());
    eng::StopAllRoutines(*this);
    StopAnim(kCannedFade);
}

void OperaKingBaseController::GiveTasks(const BaseStateMachine::TaskList& tasks) {
    // Tasks learn their character before the machine's Init sees the list, and do so even without
    // a machine.
    for (const BaseStateMachine::TaskPtr& task : tasks) task->SetData(eng::Ref<BaseBotAnimation>(this));
    if (BaseStateMachine* machine = stateMachine.Get()) machine->Init(tasks);
}

}  // namespace game

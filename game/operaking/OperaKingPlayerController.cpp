/*
 * Sets up the player's looping spin and turns presses of the move button into dashes. Init has to
 * run first, since a press without a rotate task is ignored.
 */
#include "game/operaking/OperaKingPlayerController.h"

#include "game/data/ItemManager.h"
#include "game/data/UserData.h"
#include "game/operaking/OperaKingPlayerMoveTask.h"
#include "game/operaking/OperaKingRotateTask.h"

namespace game {

void OperaKingPlayerController::Init() {
    // Without saved data (the arena entered directly) he wears the skin every new player has.
    const UserData* data = UserData::Instance();
    const ItemManager* items = data ? data->itemManager.Get() : nullptr;
    skinID = items && items->itemData ? items->itemData->usingSkin : ItemData{}.usingSkin;
    ResetCharacter();
    rotate = std::make_shared<OperaKingRotateTask>(kRotateSpeed, false);
    GiveTasks({rotate});
}

void OperaKingPlayerController::OnMoveChange(bool moving) {
    if (!moving || !rotate) return;
    // One task object is made at the first press and reused, so comparing it with curTask tells
    // whether a dash is running.
    if (!moveTask) {
        moveTask = std::make_shared<OperaKingPlayerMoveTask>();
        moveTask->SetData(eng::Ref<BaseBotAnimation>(this));
    }
    BaseStateMachine* machine = stateMachine.Get();
    if (machine && machine->curTask != moveTask) machine->AddTriggerTask({moveTask});
    // The flip comes even during a dash; the spin reads it at its next start.
    rotate->direction = -rotate->direction;
}

void OperaKingPlayerController::PetOnTriggerEnter(eng::Collider& /*other*/) {}

}  // namespace game

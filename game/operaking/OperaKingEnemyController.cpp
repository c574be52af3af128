#include "game/operaking/OperaKingEnemyController.h"

#include "engine/core/GameObject.h"
#include "game/operaking/OperaKingGameManager.h"
#include "game/operaking/OperaKingMoveTask.h"
#include "game/operaking/OperaKingPlayerController.h"
#include "game/operaking/OperaKingRotateTask.h"
#include "game/player/PetSkinPrefab.h"

namespace game {

void OperaKingEnemyController::Init() {
    SetIsMoving(true);
    ResetCharacter();
    rotate = std::make_shared<OperaKingRotateTask>(kRotateSpeed, true);
    move = std::make_shared<OperaKingMoveTask>();
    BaseStateMachine::TaskList tasks{rotate, move};
    // The dog barks between its spin and its run, with the bark record of its own model.
    if (IsDog())
        if (const auto* model = dynamic_cast<PetSkinPrefab*>(Skin()))
            if (std::shared_ptr<PetTask> bark = model->GetTask(AnimationClipName::Sua)) tasks.insert(tasks.begin() + 1, bark);
    GiveTasks(tasks);
}

// The dog's touch ends the game exactly as the enemy's does.
void OperaKingEnemyController::PetOnTriggerEnter(eng::Collider& other) {
    if (!other.gameObject().GetComponent<OperaKingPlayerController>()) return;
    if (OperaKingGameManager* manager = OperaKingGameManager::Instance()) manager->EndGame(false);
}

}  // namespace game

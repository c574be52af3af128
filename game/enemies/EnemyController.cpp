/*
 * Runs the enemy's task machine when one is set and decides whom he may detect.
 */
#include "game/enemies/EnemyController.h"

#include "game/player/PlayerController.h"

namespace game {
void EnemyController::SeekPlayer(float /*duration*/) {}

void EnemyController::RunStateMachine() {
    if (BaseStateMachine* machine = stateMachine.Get()) machine->Run();
}

void EnemyController::Init(const std::vector<std::shared_ptr<EnemyTask>>& /*tasks*/, bool /*isPreview*/) {}

bool EnemyController::CanDetectCharacter(BaseAnimation* target) {
    const auto* player = dynamic_cast<const PlayerController*>(target);
    // Only a hiding player is refused; a null or non-player target gives true.
    return !(player && player->IsHiding());
}

}  // namespace game

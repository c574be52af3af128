#include "game/enemies/EnemyController.h"

#include "game/player/PlayerController.h"

namespace game {
void EnemyController::SeekPlayer(float /*duration*/) {}

void EnemyController::RunToPostion(const std::vector<eng::Ref<eng::Transform>>& /*destinations*/,
                                   float /*stayDuration*/) {}

void EnemyController::RunStateMachine() {
    if (BaseStateMachine* machine = stateMachine.Get()) machine->Run();
}

bool EnemyController::CanDetectCharacter(BaseAnimation* target) {
    const auto* player = dynamic_cast<const PlayerController*>(target);
    return !(player && player->IsHiding());
}

}  // namespace game

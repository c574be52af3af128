#include "game/enemies/EnemyController.h"


namespace game {
void EnemyController::SeekPlayer(float /*duration*/) {}

void EnemyController::RunStateMachine() {
    if (BaseStateMachine* machine = stateMachine.Get()) machine->Run();
}

}  // namespace game

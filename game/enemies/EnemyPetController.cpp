#include "game/enemies/EnemyPetController.h"


namespace game {
void EnemyPetController::RunStateMachine() {
    if (BaseStateMachine* machine = stateMachine.Get()) machine->Run();
}

}  // namespace game

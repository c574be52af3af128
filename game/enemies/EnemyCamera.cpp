#include "game/enemies/EnemyCamera.h"


namespace game {
void EnemyCamera::RunStateMachine() {
    if (BaseStateMachine* machine = stateMachine.Get()) machine->Run();
}

}  // namespace game

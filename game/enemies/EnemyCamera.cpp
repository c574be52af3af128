#include "game/enemies/EnemyCamera.h"


namespace game {
void EnemyCamera::Init(const std::vector<PetTaskType>& /*states*/, bool /*isPreview*/) { IsInit = true; }

void EnemyCamera::RunStateMachine() {
    if (BaseStateMachine* machine = stateMachine.Get()) machine->Run();
}

}  // namespace game

#include "game/enemies/EnemyPetController.h"


namespace game {
void EnemyPetController::Init(const std::vector<AnimationClipName>& /*states*/,
                              const std::vector<eng::Ref<eng::Transform>>& /*walkPath*/,
                              const std::vector<eng::Ref<eng::Transform>>& /*runPath*/, bool /*isPreview*/) {}

void EnemyPetController::RunStateMachine() {
    if (BaseStateMachine* machine = stateMachine.Get()) machine->Run();
}

}  // namespace game

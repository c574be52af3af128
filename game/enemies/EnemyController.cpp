/*
 * Registers the enemy on top of its AI base's fields and passes the run call on to the inherited
 * task machine.
 */
#include "game/enemies/EnemyController.h"

#include "engine/core/ComponentRegistry.h"

namespace game {
namespace {
const bool registered = eng::ComponentRegistry::Register<EnemyController>(
    "EnemyController", [](auto& f) { f.template Base<BaseBotAnimation>(); });
}

void EnemyController::SeekPlayer(float /*duration*/) {}

void EnemyController::RunStateMachine() {
    if (BaseStateMachine* machine = stateMachine.Get()) machine->Run();
}

}  // namespace game

/*
 * Registers the dog together with its AI base's fields and passes the run call on to the inherited
 * task machine.
 */
#include "game/enemies/EnemyPetController.h"

#include "engine/core/ComponentRegistry.h"

namespace game {
namespace {
const bool registered = eng::ComponentRegistry::Register<EnemyPetController>(
    "EnemyPetController", [](auto& f) { f.template Base<BaseBotAnimation>(); });
}

void EnemyPetController::RunStateMachine() {
    if (BaseStateMachine* machine = stateMachine.Get()) machine->Run();
}

}  // namespace game

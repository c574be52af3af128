/*
 * Registers the camera with its task machine as an authored field and passes the run call on to
 * that machine.
 */
#include "game/enemies/EnemyCamera.h"

#include "engine/core/ComponentRegistry.h"

namespace game {
namespace {
const bool registered = eng::ComponentRegistry::Register<EnemyCamera>("EnemyCamera", [](auto& f) {
    f.Field("stateMachine", &EnemyCamera::stateMachine);
});
}

void EnemyCamera::RunStateMachine() {
    if (BaseStateMachine* machine = stateMachine.Get()) machine->Run();
}

}  // namespace game

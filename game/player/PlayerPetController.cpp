#include "game/player/PlayerPetController.h"

#include "engine/core/ComponentRegistry.h"

namespace game {
namespace {
const bool registered = eng::ComponentRegistry::Register<PlayerPetController>("PlayerPetController", [](auto& f) {
    f.Field("skinID", &PlayerPetController::skinID).Field("stateMachine", &PlayerPetController::stateMachine);
});
}

void PlayerPetController::Init() {}

void PlayerPetController::RunStateMachine() {
    if (BaseStateMachine* machine = stateMachine.Get()) machine->Run();
}

}  // namespace game

/*
 * Sets up a single follow task aimed at the player. With a period of 0 its update loop never runs,
 * so the aim taken at each start does the steering.
 */
#include "game/player/FollowPlayerPetController.h"

#include "engine/core/ComponentRegistry.h"
#include "game/player/PetFollowOtherTask.h"
#include "game/player/PlayerController.h"

namespace game {
namespace {
const bool registered = eng::ComponentRegistry::Register<FollowPlayerPetController>(
    "FollowPlayerPetController", [](auto& f) { f.template Base<PlayerPetController>(); });
}

void FollowPlayerPetController::Init() {
    InitWithTasks({std::make_shared<PetFollowOtherTask>(eng::Ref<BaseAnimation>(Player()), 0.f)});
}

}  // namespace game

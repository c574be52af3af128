/*
 * Sets the pet up with a single task, following the player with a zero period.
 */
#include "game/player/FollowPlayerPetController.h"

#include "game/player/PetFollowOtherTask.h"
#include "game/player/PlayerController.h"

namespace game {
void FollowPlayerPetController::Init() {
    InitWithTasks({std::make_shared<PetFollowOtherTask>(eng::Ref<BaseAnimation>(Player()), 0.f)});
}

}  // namespace game

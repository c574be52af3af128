/*
 * Sets the pet up with a follow task of 5 seconds, listed ahead of the tool-fetching task.
 */
#include "game/player/MonkeyControler.h"

#include "game/player/PetFollowOtherTask.h"
#include "game/player/PetPickToolTask.h"
#include "game/player/PlayerController.h"

namespace game {
void MonkeyControler::Init() {
    InitWithTasks({std::make_shared<PetFollowOtherTask>(eng::Ref<BaseAnimation>(Player()), kFollowPeriod),
                   std::make_shared<PetPickToolTask>()});
}

}  // namespace game

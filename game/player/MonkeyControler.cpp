/*
 * Hands over two tasks in one list, the follow task first and the tool task after it. The period
 * of 5 makes each run of the follow task steer for five seconds before it ends.
 */
#include "game/player/MonkeyControler.h"

#include "engine/core/ComponentRegistry.h"
#include "game/player/PetFollowOtherTask.h"
#include "game/player/PetPickToolTask.h"
#include "game/player/PlayerController.h"

namespace game {
namespace {
const bool registered = eng::ComponentRegistry::Register<MonkeyControler>(
    "MonkeyControler", [](auto& f) { f.template Base<PlayerPetController>(); });
}

void MonkeyControler::Init() {
    InitWithTasks({std::make_shared<PetFollowOtherTask>(eng::Ref<BaseAnimation>(Player()), kFollowPeriod),
                   std::make_shared<PetPickToolTask>()});
}

}  // namespace game

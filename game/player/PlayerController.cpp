/*
 * Registers the component with BaseAnimation as its base, adding no fields of its own.
 */
#include "game/player/PlayerController.h"

#include "engine/core/ComponentRegistry.h"

namespace game {
namespace {
const bool registered = eng::ComponentRegistry::Register<PlayerController>(
    "PlayerController", [](auto& f) { f.template Base<BaseAnimation>(); });
}
}  // namespace game

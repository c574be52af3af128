/*
 * Registers the component and keeps a reference to the player passed to SetupPlayer.
 */
#include "game/player/PlayerInput.h"

#include "engine/core/ComponentRegistry.h"

namespace game {
namespace {
const bool registered = eng::ComponentRegistry::Register<PlayerInput>("PlayerInput");
}

void PlayerInput::SetupPlayer(PlayerController* p) { player = eng::Ref<PlayerController>(p); }

}  // namespace game

#include "game/player/PlayerInput.h"


namespace game {
void PlayerInput::SetupPlayer(PlayerController* p) { player = eng::Ref<PlayerController>(p); }

}  // namespace game

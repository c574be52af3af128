#include "game/player/PlayerController.h"


namespace game {
}  // namespace game

#include "game/ui/Popup.h"


namespace game {
}  // namespace game

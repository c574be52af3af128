#include "game/services/FirebaseManager.h"


namespace game {
void FirebaseManager::PlayerPickFirstTool(int /*playingLevel*/, double /*seconds*/) {}

void FirebaseManager::PlayerSetFirstTrap(int /*playingLevel*/, double /*seconds*/) {}

}  // namespace game

#include "game/services/FirebaseManager.h"


namespace game {
void FirebaseManager::PlayerPickFirstTool(int /*playingLevel*/, double /*seconds*/) {}

void FirebaseManager::PlayerSetFirstTrap(int /*playingLevel*/, double /*seconds*/) {}

void FirebaseManager::TriggerTrap(int /*playingLevel*/, std::string_view /*item*/, double /*seconds*/) {}

void FirebaseManager::PlayLevel(int /*playingLevel*/) {}

}  // namespace game

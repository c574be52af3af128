#include "game/services/FirebaseManager.h"

#include "engine/core/ComponentRegistry.h"

namespace game {
namespace {
const bool registered = eng::ComponentRegistry::Register<FirebaseManager>("FirebaseManager");
}

void FirebaseManager::PlayerPickFirstTool(int /*playingLevel*/, double /*seconds*/) {}

void FirebaseManager::PlayerSetFirstTrap(int /*playingLevel*/, double /*seconds*/) {}

void FirebaseManager::TriggerTrap(int /*playingLevel*/, std::string_view /*item*/, double /*seconds*/) {}

}  // namespace game

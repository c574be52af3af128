/*
 * Registers the enemy state display under its component name; Init does nothing.
 */
#include "game/ui/UI_EnemyState.h"

#include "engine/core/ComponentRegistry.h"

namespace game {
namespace {
const bool registered = eng::ComponentRegistry::Register<UI_EnemyState>("UI_EnemyState");
}

void UI_EnemyState::Init() {}

}  // namespace game

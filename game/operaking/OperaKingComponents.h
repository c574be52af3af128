#pragma once
#include "engine/core/ComponentRegistry.h"

namespace game {

// Registers the arena mode's components and task bodies.
void RegisterOperaKingComponents(eng::ComponentRegistry& registry);

}  // namespace game

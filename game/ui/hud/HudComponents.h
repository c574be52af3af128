#pragma once

namespace eng {
class ComponentRegistry;
}

namespace game {

// Registers the game screen's HUD pieces under their type names.
void RegisterHudComponents(eng::ComponentRegistry& registry);

}  // namespace game

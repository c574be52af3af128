#pragma once

namespace eng {
class ComponentRegistry;
}  // namespace eng

namespace game {

// Registers the level catalogue, the house root, the level creator and the menu's preview.
void RegisterLevelPlayComponents(eng::ComponentRegistry& registry);

}  // namespace game

#pragma once

namespace eng {
class ComponentRegistry;
}

namespace game {

// Registers the house's interactive objects (items, prank targets, bundles, hiding places, doors)
// with the content loader.
void RegisterLevelComponents(eng::ComponentRegistry& registry);

}  // namespace game

#pragma once

namespace eng {
class ComponentRegistry;
}

namespace game {

// Registers the screens' component types (scene controllers, the loader, the popup manager and
// every popup, audio, notice badges) with their authored names and fields.
void RegisterScreenComponents(eng::ComponentRegistry& registry);

}  // namespace game

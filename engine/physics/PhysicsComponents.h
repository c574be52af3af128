#pragma once

namespace eng {

class ComponentRegistry;

// Registers the physics library's component types (authored names, factories, serialised fields) in
// `registry`. The App calls it once, while it starts, before anything is loaded or copied.
void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace eng

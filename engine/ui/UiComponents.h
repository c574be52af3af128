#pragma once

namespace eng {

class ComponentRegistry;

// Registers the interface library's component types (authored names, factories, serialised fields) in
// `registry`. The App calls it once, while it starts, before anything is loaded or copied.
void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace eng

#pragma once

namespace eng {
class ComponentRegistry;
}

namespace game {

// Registers everything the game adds to the engine's tables: its component types (authored names,
// factories, serialised fields), the bodies of its pet tasks and the names of its object layers.
// The engine never includes the game, so the program hands this to the App it starts
// (App::Options::registerComponents): main, the tools and the test fixtures all do.
void RegisterGameComponents(eng::ComponentRegistry& registry);

}  // namespace game

#pragma once

namespace game {

// The game's named object layers. Code that needs one asks for it by name
// (eng::LayerNames::NameToLayer), so renumbering a layer here is all it takes.
struct GameLayers {
    static constexpr int Default = 0;
    static constexpr int UI = 5;
    static constexpr int Tool = 9;
    static constexpr int PlayerPet = 17;

    // Gives the engine these layers' names; RegisterGameComponents does it for every App.
    static void NameLayers();
};

}  // namespace game

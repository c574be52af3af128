#pragma once

namespace game {

// The game's named object layers. Code that needs one asks for it by name
// (eng::LayerNames::NameToLayer), so renumbering a layer here is all it takes.
struct GameLayers {
    static constexpr int Default = 0;
    static constexpr int UI = 5;
    static constexpr int Tool = 9;
    // Prank targets' trigger volumes, the player's and the enemy's bodies, and what blocks sight.
    static constexpr int Objective = 10;
    static constexpr int Player = 11;
    static constexpr int Enemy = 12;
    static constexpr int Wall = 13;
    // Door leaves: they block sight like a wall while shut, but they are not baked into the nav
    // mesh, so the doorway stays walkable.
    static constexpr int Door = 14;
    static constexpr int PlayerPet = 17;

    // Gives the engine these layers' names; RegisterGameComponents does it for every App.
    static void NameLayers();
};

}  // namespace game

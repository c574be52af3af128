#pragma once
#include <glm/glm.hpp>

namespace eng {
class App;
}  // namespace eng

namespace game {

class NavDemoDriver;

// `prankster --demo nav`: a room split by a wall with a gap, furnished with a table, a sofa, a bed
// and shelves, baked into a nav mesh at load from its colliders; an agent walks round the wall and
// the furniture to wherever the player clicks (until then it tours a few scripted stops and logs
// each arrival, so a headless run shows it working); a watcher in the corner sweeps its vision
// cone, cut short by the walls.
class NavDemo {
public:
    // Builds the scene into the App's active scene and adds its nav mesh to the world. Null only if
    // the bake failed (logged).
    static NavDemoDriver* Build(eng::App& app);

    static constexpr int kFloorLayer = 9;
    static constexpr int kObstacleLayer = 10;
    static constexpr glm::vec3 kAgentStart{-4.f, 0.f, -2.5f};
    // The middle wall runs along z = kWallZ from the west side to x = kWallEndX.
    static constexpr float kWallZ = 0.5f;
    static constexpr float kWallEndX = 2.5f;
};

}  // namespace game

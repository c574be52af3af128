#pragma once
#include <glm/glm.hpp>

namespace eng {
class App;
}  // namespace eng

namespace game {

class ObjectsDemoDriver;

// `prankster --demo objects`: a room holding the level objects so each can be looked at before the
// levels exist: a row of prank targets, one in every trap state (waiting with its marker, set up,
// springing, being set up, in use, spent), the two tool bundles, a wardrobe, a bush and a door that
// keeps swinging, all seen from the gameplay camera's height.
class ObjectsDemo {
public:
    // Builds the room into the App's active scene. Null only when an object's prefab is missing
    // (logged).
    static ObjectsDemoDriver* Build(eng::App& app);

    static constexpr glm::vec4 kFloorColor{0.78f, 0.74f, 0.66f, 1.f};
    static constexpr glm::vec3 kCameraPosition{0.f, 10.f, -8.5f};
    static constexpr glm::vec3 kCameraTarget{0.f, 0.f, 0.6f};
    static constexpr float kFieldOfView = 58.f;
    // The rows: back Wait, Use, DinhTrap; middle Setup, Ready, None; front bundles, hiding places, door.
    static constexpr float kBackRowZ = 2.6f;
    static constexpr float kMiddleRowZ = 0.2f;
    static constexpr float kFrontRowZ = -2.4f;
    static constexpr float kColumnX = 2.3f;
};

}  // namespace game

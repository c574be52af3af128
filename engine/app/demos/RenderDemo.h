#pragma once
#include <glm/glm.hpp>

namespace eng {

class App;

// `prankster --demo render`: a furnished two-room house of about 300 lit primitives seen from the
// gameplay camera's angle, a walker going back and forth through a doorway while the partition wall
// fades whenever it stands between the camera and him, a looping particle burst over the table, a
// footstep line on the floor, an interface panel in the top right corner with a character drawn
// over it by a second camera, and looping music. The constants below are what the screenshot test checks pixels against.
class RenderDemo {
public:
    // Builds the scene into the App's active scene and starts the music.
    static void Build(App& app);

    static constexpr glm::vec4 kBackground{0.12f, 0.14f, 0.22f, 1.f};
    static constexpr glm::vec3 kAmbient{0.35f, 0.35f, 0.4f};
    static constexpr glm::vec3 kLightColor{0.85f, 0.82f, 0.75f};
    static constexpr glm::vec3 kLightEuler{50.f, -30.f, 0.f};
    static constexpr glm::vec3 kCameraPosition{0.f, 10.f, -10.5f};
    static constexpr glm::vec3 kCameraTarget{0.f, 0.f, 0.8f};
    static constexpr float kFieldOfView = 50.f;
    // The red crate near the camera: its top face is in plain view in every frame.
    static constexpr glm::vec3 kCratePosition{1.6f, 0.3f, -3.6f};
    static constexpr float kCrateSize = 0.6f;
    static constexpr glm::vec4 kCrateColor{0.85f, 0.12f, 0.1f, 1.f};
    // The character the corner camera shows, far from the house on its own layer.
    static constexpr int kPreviewLayer = 8;
    static constexpr glm::vec4 kPreviewRect{0.75f, 0.75f, 0.25f, 0.25f};
    static constexpr glm::vec3 kPreviewCharacter{100.f, 0.f, 0.f};
    static constexpr glm::vec4 kPreviewColor{0.2f, 0.75f, 0.3f, 1.f};
    // The interface panel behind the preview character, filling the preview rectangle.
    static constexpr glm::vec4 kPanelColor{0.95f, 0.85f, 0.5f, 1.f};
    // The walker's path (x fixed, z swinging) and the wall that fades in front of him.
    static constexpr float kWalkerX = -3.f;
    static constexpr float kPartitionZ = 1.f;
    static constexpr float kShaderOffset = 1.5f;
};

}  // namespace eng

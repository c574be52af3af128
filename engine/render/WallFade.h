#pragma once
#include <glm/glm.hpp>

namespace eng {

class Material;

// The see-through rule of the wall material, written once for the CPU so code and tests can ask
// what the shader will do. The gameplay camera feeds "EnemyToCamera": the target's depth along the
// view axis less an offset. While "EnableFade" is 1, a wall fragment nearer to the camera than that
// depth keeps only "_FadeAlpha" of its opacity, with a short ramp so the edge does not flicker.
class WallFade {
public:
    static constexpr float kDefaultFadeAlpha = 0.2f;
    static constexpr float kEdgeRamp = 0.5f;

    // The value the camera feeds: cos(angle between v and forward) x |v| - offset, v = target - camera.
    [[nodiscard]] static float EnemyToCamera(const glm::vec3& cameraPosition, const glm::vec3& cameraForward,
                                             const glm::vec3& target, float offset);
    // Opacity factor of a wall fragment at `depth` along the view axis, under the current globals.
    [[nodiscard]] static float Alpha(const Material& wall, float depth);
};

}  // namespace eng

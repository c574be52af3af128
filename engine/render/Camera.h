#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace eng {

// A line in world space: where a screen point looks.
struct Ray {
    glm::vec3 origin{0.f};
    glm::vec3 direction{0.f, 0.f, 1.f};
    [[nodiscard]] glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

enum class CameraClearFlags { SolidColor = 0, Depth = 1, Nothing = 2 };

// A perspective camera looking along its transform's +Z with +Y up. Cameras draw in order of
// `depth` (lowest first) into their `rect` of the screen (normalised, origin bottom left), so a
// second camera with a higher depth, a depth-only clear, a culling mask and `drawOverInterface`
// can draw a character over the interface. Viewport coordinates run 0..1 from the bottom left of the camera's rect;
// screen coordinates are pixels from the bottom left of the screen.
class Camera : public Component {
public:
    ~Camera() override;

    // The enabled camera tagged "MainCamera", else the first enabled camera; none if there is none.
    [[nodiscard]] static Camera* main();

    [[nodiscard]] glm::mat4 worldToCameraMatrix() const;
    [[nodiscard]] glm::mat4 projectionMatrix() const;
    [[nodiscard]] float aspect() const;
    [[nodiscard]] glm::vec2 pixelRectOrigin() const;
    [[nodiscard]] glm::vec2 pixelSize() const;

    // x, y in the camera's viewport; z is the distance in front of the camera along its view axis.
    [[nodiscard]] glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    // The inverse: the point at viewport (x, y) that lies z units in front of the camera.
    [[nodiscard]] glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    [[nodiscard]] glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    [[nodiscard]] glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
    [[nodiscard]] Ray ViewportPointToRay(const glm::vec2& viewport) const;
    [[nodiscard]] Ray ScreenPointToRay(const glm::vec2& screen) const;

    void OnEnable() override;
    void OnDisable() override;

    float fieldOfView = 60.f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.f;
    glm::vec4 backgroundColor{0.19f, 0.3f, 0.47f, 1.f};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    float depth = 0.f;
    glm::vec4 rect{0.f, 0.f, 1.f, 1.f};  // x, y, width, height
    int cullingMask = -1;                // layers drawn (bit per layer)
    // Drawn after the interface instead of before it (a character shown over a shop popup).
    bool drawOverInterface = false;

    int liveListIndex = -1;
};

}  // namespace eng

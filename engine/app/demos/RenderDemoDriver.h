#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {

class Camera;
class LineRenderer;

// Moves the render demo's walker and feeds the wall fade as the gameplay camera does: "EnableFade"
// on, "EnemyToCamera" the walker's depth along the view axis less the offset. The footstep line
// follows the walker's feet.
class RenderDemoDriver : public Component {
public:
    // The walker's place at scaled time `t`.
    [[nodiscard]] static glm::vec3 WalkerPosition(float t);

    void Update() override;

    Ref<Transform> walker;
    Ref<Camera> camera;
    Ref<LineRenderer> footsteps;
};

}  // namespace eng

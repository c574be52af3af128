/*
 * Works out wall fading on the CPU: one function gives the target's depth, the other compares a
 * fragment with the depth stored in the shader globals.
 */
#include "engine/render/WallFade.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace eng {

float WallFade::EnemyToCamera(const glm::vec3& cameraPosition, const glm::vec3& cameraForward, const glm::vec3& target,
                              float offset) {
    const glm::vec3 v = target - cameraPosition;
    const float len = glm::length(v);
    const float fwdLen = glm::length(cameraForward);
    // A zero-length vector has no angle, so the projection counts as 0.
    if (len < 1e-6f || fwdLen < 1e-6f) return -offset;
    // Same as the projection of v on the view axis; written as the angle form the camera uses.
    const float cosAngle = std::clamp(glm::dot(v, cameraForward) / (len * fwdLen), -1.f, 1.f);
    return cosAngle * len - offset;
}

float WallFade::Alpha(const Material& wall, float depth) {
    if (wall.shader() != ShaderKind::WallFade || Shader::GetGlobalInt("EnableFade") == 0) return 1.f;
    const float enemyDepth = Shader::GetGlobalFloat("EnemyToCamera");
    // With enemy depth 10, a fragment at 9.75 gives t = 0.5; keeping 0.2 then yields 0.6.
    const float t = std::clamp((enemyDepth - depth) / kEdgeRamp, 0.f, 1.f);
    const float keep = wall.Number("_FadeAlpha", kDefaultFadeAlpha);
    return 1.f + (keep - 1.f) * t;
}

}  // namespace eng

#pragma once
#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include "engine/render/GlProgram.h"

namespace eng {

class GpuMesh;

// The directional light's depth picture of the shadow casters, which the shadowed programs compare
// against to tell lit floor from floor in shadow. It covers only what a camera sees of the floor
// (up to kReach metres away), so its texels stay small under a following camera. Needs a current
// GL context for its whole life.
class ShadowMap {
public:
    static constexpr int kSize = 1024;
    // Farthest floor from the camera that gets shadows; beyond it everything reads lit.
    static constexpr float kReach = 30.f;
    // How high above the floor casters reach: their tops must be inside the light's box.
    static constexpr float kCasterHeight = 3.f;

    explicit ShadowMap(GlslDialect dialect);
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    [[nodiscard]] bool ok() const { return program != 0 && complete; }
    // The light's view-projection covering the floor (at height `floorY`) that a camera with the
    // given inverse view-projection sees, for a light shining along `lightDir`. Clip x and y span
    // the seen floor, snapped to whole texels so still casters do not shimmer as the camera moves.
    [[nodiscard]] static glm::mat4 Fit(const glm::mat4& inverseCameraViewProj, const glm::vec3& lightDir,
                                       float floorY = 0.f);

    // Starts drawing casters seen through `lightViewProj`: the map is bound as the target and
    // cleared. The framebuffer, viewport and culling in use are restored by End.
    void Begin(const glm::mat4& lightViewProj);
    void Draw(const GpuMesh& mesh, const glm::mat4& model) const;
    void End();
    // Binds the map for the shadowed programs.
    void Bind() const;

private:
    GLuint program = 0;
    GLint viewProjAt = -1, modelAt = -1;
    GLuint depth = 0;
    GLuint framebuffer = 0;
    bool complete = false;
    GLint previousFramebuffer = 0;
    GLint previousViewport[4] = {0, 0, 0, 0};
};

}  // namespace eng

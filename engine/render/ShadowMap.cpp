/*
 * Renders casters into a depth texture from the light's side and binds that texture for later
 * comparison. The constructor builds the program, texture and framebuffer; Fit, which touches no
 * GL state, computes the matrix that Begin takes. A pass runs Begin, then Draw per mesh, then End:
 * Begin saves the target and viewport that End puts back, and selects the program whose uniforms
 * Draw sets.
 */
#include "engine/render/ShadowMap.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/GpuMesh.h"

namespace eng {
namespace {

constexpr const char* kVertex = R"(
layout(location = 0) in vec3 a_Position;
uniform mat4 u_LightViewProj;
uniform mat4 u_Model;
void main() { gl_Position = u_LightViewProj * u_Model * vec4(a_Position, 1.0); }
)";
// Nothing to colour: depth is written without any fragment output.
constexpr const char* kFragment = "void main() {}\n";

std::string Header(GlslDialect dialect) {
    return dialect == GlslDialect::Core330 ? "#version 330 core\n" : "#version 300 es\nprecision highp float;\n";
}

// Where one edge of the camera's view meets the floor (or gives up at the reach).
glm::vec3 FloorPoint(const glm::vec3& nearPoint, const glm::vec3& farPoint, float floorY) {
    const glm::vec3 along = farPoint - nearPoint;
    const float length = glm::length(along);
    if (length <= 0.f) return nearPoint;
    const glm::vec3 dir = along / length;
    float t = std::min(length, ShadowMap::kReach);
    // From height 2 with dir.y -0.5, floor 0 is met at t = 4. Level or rising edges never meet it
    // and keep the capped length, and the lower clamp holds t at 0 when the near point is already
    // below the floor.
    if (dir.y < -1e-4f) t = std::clamp((floorY - nearPoint.y) / dir.y, 0.f, t);
    return nearPoint + dir * t;
}

}  // namespace

ShadowMap::ShadowMap(GlslDialect dialect) {
    program = LinkGlProgram(Header(dialect) + kVertex, Header(dialect) + kFragment);
    // A failed link leaves program 0, so ok() is false and the destructor skips the names never
    // made.
    if (!program) return;
    viewProjAt = glGetUniformLocation(program, "u_LightViewProj");
    modelAt = glGetUniformLocation(program, "u_Model");
    glGenTextures(1, &depth);
    glBindTexture(GL_TEXTURE_2D, depth);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kSize, kSize, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    // The default minifying filter expects mipmaps, and this texture has a single level, so
    // without this line it would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling returns the result of comparing a reference depth with the stored one, not the
    // depth itself; LEQUAL passes where nothing nearer to the light was drawn.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
    const GLenum none = GL_NONE;
    // There is no colour attachment, so drawing and reading colour are both switched off for this
    // framebuffer.
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (!complete) Log::Warning("The shadow map cannot be drawn on this driver; shadows fall back to blobs");
}

ShadowMap::~ShadowMap() {
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    if (depth) glDeleteTextures(1, &depth);
    if (program) glDeleteProgram(program);
}

// Gathers three points per view corner (near plane, floor, and floor raised by kCasterHeight),
// then boxes all twelve in the light's view.
glm::mat4 ShadowMap::Fit(const glm::mat4& inverseCameraViewProj, const glm::vec3& lightDir, float floorY) {
    std::array<glm::vec3, 12> points{};
    for (int corner = 0; corner < 4; ++corner) {
        const glm::vec2 ndc((corner & 1) ? 1.f : -1.f, (corner & 2) ? 1.f : -1.f);
        const auto unproject = [&](float z) {
            const glm::vec4 p = inverseCameraViewProj * glm::vec4(ndc, z, 1.f);
            // The inverse projection leaves a w other than 1, so dividing by it is what gives the
            // world position.
            return glm::vec3(p) / p.w;
        };
        const glm::vec3 nearPoint = unproject(-1.f);
        const glm::vec3 floor = FloorPoint(nearPoint, unproject(1.f), floorY);
        points[size_t(corner) * 3] = nearPoint;
        points[size_t(corner) * 3 + 1] = floor;
        points[size_t(corner) * 3 + 2] = floor + glm::vec3(0.f, kCasterHeight, 0.f);
    }
    const glm::vec3 dir = glm::normalize(lightDir);
    // A light shining almost straight down is parallel to the y axis, and lookAt cannot build a
    // basis from a parallel up vector.
    const glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    // The light's view is a rotation only (its origin at the world's), so snapping its x and y to
    // texels stays the same snapping wherever the camera goes.
    const glm::mat4 view = glm::lookAt(glm::vec3(0.f), dir, up);
    glm::vec3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const glm::vec3& p : points) {
        const glm::vec3 v(view * glm::vec4(p, 1.f));
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    // A square box, so a texel is as wide as it is tall, on a grid of whole texels.
    const float side = std::max(hi.x - lo.x, hi.y - lo.y);
    // The minimum keeps texel above zero, since it divides below.
    const float texel = std::max(side, 1e-3f) / float(kSize);
    lo.x = std::floor(lo.x / texel) * texel;
    lo.y = std::floor(lo.y / texel) * texel;
    // Flooring can move lo down by almost a texel, so one more is added to still reach hi: a side
    // of 10.24 gives texel 0.01 and span 10.25.
    const float span = std::ceil(side / texel + 1.f) * texel;
    // Casters between the sun and the seen floor may stand outside the view: reach back for them.
    const float back = kCasterHeight * 4.f;
    // The light looks down its negative z, so the nearest point has the largest z and both ends
    // are negated. With hi.z -5 and lo.z -20 the range runs from -17 to 21; an orthographic near
    // plane may be negative.
    return glm::ortho(lo.x, lo.x + span, lo.y, lo.y + span, -hi.z - back, -lo.z + 1.f) * view;
}

void ShadowMap::Begin(const glm::mat4& lightViewProj) {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFramebuffer);
    glGetIntegerv(GL_VIEWPORT, previousViewport);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, kSize, kSize);
    // glClear obeys both the scissor box and the depth mask, so the scissor goes off and depth
    // writes go on before the clear, or old depths would remain.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Both sides drawn (open meshes cast too), pushed back a little so lit faces never read shadowed.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.f);
    glUseProgram(program);
    glUniformMatrix4fv(viewProjAt, 1, GL_FALSE, glm::value_ptr(lightViewProj));
}

// Relies on the program Begin selected still being current, because glUniform calls act on the
// program in use.
void ShadowMap::Draw(const GpuMesh& mesh, const glm::mat4& model) const {
    glUniformMatrix4fv(modelAt, 1, GL_FALSE, glm::value_ptr(model));
    mesh.Draw();
}

void ShadowMap::End() {
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFramebuffer));
    glViewport(previousViewport[0], previousViewport[1], previousViewport[2], previousViewport[3]);
}

// Unit 0 is made active again afterwards, so later texture binds that assume it do not replace the
// map.
void ShadowMap::Bind() const {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + GlProgram::kShadowMapUnit));
    glBindTexture(GL_TEXTURE_2D, depth);
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace eng

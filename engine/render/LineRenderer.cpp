/*
 * Turns a list of points into a strip of quads facing the camera. Each point yields two vertices
 * pushed apart sideways, and each point after the first is joined to the previous pair by two
 * triangles. With fewer than two points, `out` receives empty lists.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderList.h"

namespace eng {
LineRenderer::~LineRenderer() { RenderList<LineRenderer>::Remove(this); }
void LineRenderer::OnEnable() { RenderList<LineRenderer>::Add(this); }
void LineRenderer::OnDisable() { RenderList<LineRenderer>::Remove(this); }

void LineRenderer::BuildRibbon(const glm::vec3& cameraPosition, Mesh& out) const {
    std::vector<glm::vec3> pts;
    pts.reserve(positions.size() + 1);
    for (const glm::vec3& p : positions) pts.push_back(useWorldSpace ? p : transform().TransformPoint(p));
    if (loop && pts.size() > 2) pts.push_back(pts.front());
    std::vector<glm::vec3> verts;
    std::vector<glm::vec4> colors;
    std::vector<glm::vec2> uvs;
    std::vector<uint32_t> tris;
    float distance = 0.f;
    if (pts.size() >= 2) {
        for (size_t i = 0; i < pts.size(); ++i) {
            if (i > 0) distance += glm::length(pts[i] - pts[i - 1]);
            uvs.insert(uvs.end(), {glm::vec2(distance, 0.f), glm::vec2(distance, 1.f)});
            const float t = float(i) / float(pts.size() - 1);
            // The direction runs from the previous point to the next, clamped at the ends, so
            // neighbouring quads share an averaged edge: of three points, the middle one uses
            // pts[2] - pts[0].
            const glm::vec3 along = pts[std::min(i + 1, pts.size() - 1)] - pts[i > 0 ? i - 1 : 0];
            glm::vec3 side = glm::cross(along, cameraPosition - pts[i]);
            const float len = glm::length(side);
            // The cross product vanishes when the line points at the camera or its points
            // coincide; a zero side then collapses the pair instead of dividing by zero.
            side = len > 1e-6f ? side / len : glm::vec3(0.f);
            const float halfWidth = 0.5f * (startWidth + (endWidth - startWidth) * t);
            const glm::vec4 c = startColor + (endColor - startColor) * t;
            verts.push_back(pts[i] - side * halfWidth);
            verts.push_back(pts[i] + side * halfWidth);
            colors.insert(colors.end(), {c, c});
            if (i > 0) {
                // First vertex of this point's pair: i = 1 gives b = 2 and the triangles 0, 1, 3
                // and 0, 3, 2.
                const uint32_t b = static_cast<uint32_t>(2 * i);
                tris.insert(tris.end(), {b - 2, b - 1, b + 1, b - 2, b + 1, b});
            }
        }
    }
    out.SetVertices(std::move(verts));
    out.SetColors(std::move(colors));
    out.SetUVs(std::move(uvs));
    out.SetTriangles(std::move(tris));
}

}  // namespace eng

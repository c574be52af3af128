/*
 * Build sources are flattened into world-space triangles for a navigation mesh bake. The
 * constructor rejects unusable sources with a warning and sends the others to AddBox or AddMesh,
 * which both end in AddTriangle. That is the one place that appends to the vertex, index and area
 * arrays and grows the bounds, so these stay in step. A source's area is shifted up by one,
 * leaving 0 for surfaces that are solid but not walkable.
 */
#include "engine/nav/NavBakeInput.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Log.h"

namespace eng {
namespace {

constexpr int kNotWalkableArea = 1;

bool Finite(const glm::mat4& m) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            if (!std::isfinite(m[c][r])) return false;
    return true;
}

bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Why a source cannot be baked at all, or empty.
std::string SourceProblem(const NavMeshBuildSource& s) {
    // This range check is what lets the constructor narrow area + 1 to eight bits.
    if (s.area < 0 || s.area > NavBakeInput::kMaxArea) return "area out of range";
    if (!Finite(s.transform)) return "transform is not finite";
    if (s.shape == NavMeshBuildSource::Shape::Box) {
        if (!Finite(s.size) || s.size.x <= 0.f || s.size.y <= 0.f || s.size.z <= 0.f) return "box has zero size";
        // The lengths of the first three columns are the scales along the box's axes; a zero would
        // flatten it into faces without volume.
        const glm::vec3 scale(glm::length(glm::vec3(s.transform[0])), glm::length(glm::vec3(s.transform[1])),
                              glm::length(glm::vec3(s.transform[2])));
        if (scale.x <= 0.f || scale.y <= 0.f || scale.z <= 0.f) return "box is scaled to nothing";
        return {};
    }
    if (s.triangles.empty() || s.triangles.size() % 3 != 0) return "mesh has no whole triangles";
    return {};
}

}  // namespace

// Slopes are compared by the height of the unit normal, so no angle is needed per triangle: a
// limit of 45 degrees becomes about 0.71, and flatter faces have a larger value.
NavBakeInput::NavBakeInput(std::span<const NavMeshBuildSource> sources, float maxSlopeDegrees, const std::string& what)
    : minWalkableNormalY(std::cos(glm::radians(std::clamp(maxSlopeDegrees, 0.f, 90.f)))) {
    for (size_t i = 0; i < sources.size(); ++i) {
        const NavMeshBuildSource& s = sources[i];
        if (const std::string problem = SourceProblem(s); !problem.empty()) {
            Log::Warning("NavMesh bake ({}): source {} skipped: {}", what, i, problem);
            continue;
        }
        // Area 0 becomes 1 and area 3 becomes 4, while the not-walkable area 1 becomes 0.
        const uint8_t walkableArea = s.area == kNotWalkableArea ? 0 : static_cast<uint8_t>(s.area + 1);
        if (s.shape == NavMeshBuildSource::Shape::Box) {
            AddBox(s, walkableArea);
        } else if (const int dropped = AddMesh(s, walkableArea); dropped > 0) {
            Log::Warning("NavMesh bake ({}): source {}: {} degenerate triangle(s) skipped", what, i, dropped);
        }
    }
}

bool NavBakeInput::HasWalkable() const {
    return std::any_of(triAreas.begin(), triAreas.end(), [](uint8_t a) { return a != 0; });
}

void NavBakeInput::AddBox(const NavMeshBuildSource& s, uint8_t walkableArea) {
    const glm::vec3 h = s.size * 0.5f;
    glm::vec3 c[8];
    for (int i = 0; i < 8; ++i) {
        // Each bit of `i` picks the side on one axis: corner 5 is +x, -y, +z. kFaces depends on
        // this numbering.
        const glm::vec3 local((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
        c[i] = glm::vec3(s.transform * glm::vec4(local, 1.f));
    }
    const glm::vec3 centre = glm::vec3(s.transform * glm::vec4(0.f, 0.f, 0.f, 1.f));
    // Two triangles per face; winding is fixed below so every face looks outward.
    static constexpr int kFaces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
                                         {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
    for (const auto& f : kFaces) {
        for (const auto& t : {std::array<int, 3>{f[0], f[1], f[2]}, std::array<int, 3>{f[0], f[2], f[3]}}) {
            glm::vec3 a = c[t[0]], b = c[t[1]], d = c[t[2]];
            const glm::vec3 n = glm::cross(b - a, d - a);
            // A normal pointing towards the centre means the winding is inward, and swapping two
            // corners turns it round. This also covers transforms that mirror the box.
            if (glm::dot(n, (a + b + d) / 3.f - centre) < 0.f) std::swap(b, d);
            AddTriangle(a, b, d, walkableArea, false);
        }
    }
}

int NavBakeInput::AddMesh(const NavMeshBuildSource& s, uint8_t walkableArea) {
    int dropped = 0;
    for (size_t t = 0; t + 2 < s.triangles.size(); t += 3) {
        const uint32_t i0 = s.triangles[t], i1 = s.triangles[t + 1], i2 = s.triangles[t + 2];
        // Must come before `world` reads the vertices; a bad index costs only its own triangle.
        if (i0 >= s.vertices.size() || i1 >= s.vertices.size() || i2 >= s.vertices.size()) {
            ++dropped;
            continue;
        }
        const auto world = [&](uint32_t i) { return glm::vec3(s.transform * glm::vec4(s.vertices[i], 1.f)); };
        const glm::vec3 a = world(i0), b = world(i1), c = world(i2);
        const float area2 = glm::length(glm::cross(b - a, c - a));
        // area2 is twice the triangle's area. The negated comparison is also true for NaN, so such
        // triangles are dropped as well.
        if (!Finite(a) || !Finite(b) || !Finite(c) || !(area2 > 1e-10f)) {
            ++dropped;
            continue;
        }
        // Mesh winding isn't corrected as it is for boxes, so both sides count in the slope test.
        AddTriangle(a, b, c, walkableArea, true);
    }
    return dropped;
}

void NavBakeInput::AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, uint8_t walkableArea,
                               bool twoSided) {
    const glm::vec3 n = glm::cross(b - a, c - a);
    const float len = glm::length(n);
    // Leaves before anything is appended and avoids dividing by zero below.
    if (!(len > 0.f)) return;
    // One-sided faces pointing down get a negative value and fail the slope test, so a box's
    // underside isn't walkable.
    const float up = twoSided ? std::abs(n.y) / len : n.y / len;
    // Vertices aren't shared between triangles: with 6 already stored, the next triangle uses 6, 7
    // and 8.
    const int base = static_cast<int>(verts.size() / 3);
    for (const glm::vec3& v : {a, b, c}) {
        verts.insert(verts.end(), {v.x, v.y, v.z});
        minCorner = glm::min(minCorner, v);
        maxCorner = glm::max(maxCorner, v);
    }
    tris.insert(tris.end(), {base, base + 1, base + 2});
    // Too steep a triangle is still kept, with area 0, so it remains an obstacle.
    triAreas.push_back(up >= minWalkableNormalY ? walkableArea : 0);
}

}  // namespace eng

/*
 * Generates the built-in shapes as meshes and looks them up by type or name. Each shape function
 * fills a Builder through Grid, Revolve or Disc, and Finish moves the arrays into a Mesh. Shared
 * builds a shape on the first request and returns that same mesh afterwards, while Build makes a
 * fresh one on each call. The enum's values index both the shared meshes and the name table, so
 * their order and size must stay in step.
 */
#include "engine/render/Primitives.h"

#include <glm/gtc/constants.hpp>

#include <array>
#include <vector>

#include "engine/core/EngineServices.h"

namespace eng {
namespace {

// Positions, normals and uvs are parallel arrays: one index names a vertex in all three, so
// vertices must be added through Vertex. Finish moves the arrays out, so it is the last call on a
// Builder.
struct Builder {
    std::vector<glm::vec3> pos, nrm;
    std::vector<glm::vec2> uv;
    std::vector<uint32_t> idx;

    uint32_t Vertex(glm::vec3 p, glm::vec3 n, glm::vec2 t) {
        pos.push_back(p);
        nrm.push_back(n);
        uv.push_back(t);
        return static_cast<uint32_t>(pos.size() - 1);
    }
    // Winds the triangle so its face points along the vertices' normals (clockwise from outside).
    void Triangle(uint32_t a, uint32_t b, uint32_t c) {
        const glm::vec3 face = glm::cross(pos[b] - pos[a], pos[c] - pos[a]);
        // The three normals decide the side, so callers may pass corners in either order, but the
        // vertices need their final normals first.
        if (glm::dot(face, nrm[a] + nrm[b] + nrm[c]) < 0.f) std::swap(b, c);
        idx.insert(idx.end(), {a, b, c});
    }
    // The corners must go round the edge of the quad, because it is split along the diagonal from
    // a to c.
    void QuadFace(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    Mesh Finish() {
        Mesh m;
        m.SetVertices(std::move(pos));
        m.SetNormals(std::move(nrm));
        m.SetUVs(std::move(uv));
        m.SetTriangles(std::move(idx));
        return m;
    }
};

// A flat grid of (cols x rows) cells spanning the rectangle origin + u*[0,1] + v*[0,1].
void Grid(Builder& b, glm::vec3 origin, glm::vec3 u, glm::vec3 v, glm::vec3 normal, int cols, int rows) {
    // Indices are offset by the vertices already present, so several grids can share one Builder,
    // as the cube's six faces do.
    const uint32_t first = static_cast<uint32_t>(b.pos.size());
    for (int y = 0; y <= rows; ++y)
        for (int x = 0; x <= cols; ++x) {
            // cols and rows must be at least 1, as both are divisors here.
            const glm::vec2 t(float(x) / float(cols), float(y) / float(rows));
            b.Vertex(origin + u * t.x + v * t.y, normal, t);
        }
    // A row holds cols + 1 vertices. In the 10 x 10 plane, at(3, 2) is 2 * 11 + 3 = 25 past the
    // first.
    const auto at = [&](int x, int y) { return first + static_cast<uint32_t>(y * (cols + 1) + x); };
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x) b.QuadFace(at(x, y), at(x + 1, y), at(x + 1, y + 1), at(x, y + 1));
}

Mesh Cube() {
    Builder b;
    const std::array<glm::vec3, 6> normals{glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0), glm::vec3(0, 1, 0),
                                           glm::vec3(0, -1, 0), glm::vec3(0, 0, 1), glm::vec3(0, 0, -1)};
    for (const glm::vec3& n : normals) {
        // Two axes spanning the face, picked from the ones the normal is not on.
        const glm::vec3 u = glm::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        // For n = (1, 0, 0), u is (0, 1, 0) and v is (0, 0, 1), so the face starts at (0.5, -0.5,
        // -0.5). Each face gets its own four vertices, which keeps the normals flat and the edges
        // hard.
        const glm::vec3 v = glm::cross(n, u);
        Grid(b, n * 0.5f - u * 0.5f - v * 0.5f, u, v, n, 1, 1);
    }
    return b.Finish();
}

// A surface of revolution around Y: `profile(t)` gives (radius, height, normal radial part, normal y)
// for t in [0,1] from bottom to top.
template <typename Profile>
void Revolve(Builder& b, int segments, int rings, Profile profile) {
    const uint32_t first = static_cast<uint32_t>(b.pos.size());
    for (int r = 0; r <= rings; ++r) {
        glm::vec4 p = profile(float(r) / float(rings));
        // Poles come out of cos() a hair off zero; snap them so their rings collapse exactly.
        if (std::abs(p.x) < 1e-5f) p.x = 0.f;
        // The last column repeats the first one's place with u = 1 instead of 0; sharing the
        // vertices would squeeze the whole texture backwards into the last segment.
        for (int s = 0; s <= segments; ++s) {
            const float a = glm::two_pi<float>() * float(s) / float(segments);
            const glm::vec3 radial(std::cos(a), 0.f, std::sin(a));
            // The profile's z and w must not both be zero, or there is no normal to normalise.
            const glm::vec3 n = glm::normalize(radial * p.z + glm::vec3(0, p.w, 0));
            b.Vertex(radial * p.x + glm::vec3(0, p.y, 0), n, glm::vec2(float(s) / float(segments), float(r) / float(rings)));
        }
    }
    const auto at = [&](int s, int r) { return first + static_cast<uint32_t>(r * (segments + 1) + s); };
    // Each cell is two triangles, and next to a pole one of them has no area. The sphere's 24 x 16
    // cells would give 768 triangles; dropping 24 at each pole leaves 720.
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // Degenerate triangles at the poles are harmless; skip them to keep the index list clean.
            if (b.pos[at(s, r)] != b.pos[at(s + 1, r)]) b.Triangle(at(s, r), at(s + 1, r), at(s + 1, r + 1));
            if (b.pos[at(s, r + 1)] != b.pos[at(s + 1, r + 1)]) b.Triangle(at(s, r), at(s + 1, r + 1), at(s, r + 1));
        }
}

void Disc(Builder& b, float y, float radius, glm::vec3 normal, int segments) {
    // The disc has its own rim vertices, even where it meets a wall, so its normals stay flat. The
    // rim starts at centre + 1 and repeats its first point at the end.
    const uint32_t centre = b.Vertex(glm::vec3(0, y, 0), normal, glm::vec2(0.5f));
    for (int s = 0; s <= segments; ++s) {
        const float a = glm::two_pi<float>() * float(s) / float(segments);
        b.Vertex(glm::vec3(std::cos(a) * radius, y, std::sin(a) * radius), normal,
                 glm::vec2(0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)));
    }
    for (int s = 0; s < segments; ++s) b.Triangle(centre, centre + 1 + s, centre + 2 + s);
}

Mesh Sphere() {
    Builder b;
    Revolve(b, 24, 16, [](float t) {
        const float phi = glm::pi<float>() * (t - 0.5f);
        return glm::vec4(0.5f * std::cos(phi), 0.5f * std::sin(phi), std::cos(phi), std::sin(phi));
    });
    return b.Finish();
}

Mesh Capsule() {
    Builder b;
    // Half-sphere caps of radius 0.5 joined by a straight band from y = -0.5 to 0.5.
    Revolve(b, 24, 24, [](float t) {
        constexpr float r = 0.5f;
        if (t < 1.f / 3.f) {
            // The lower third of t sweeps phi from -90 to 0 degrees. At t = 1/6 phi is -45
            // degrees, giving a radius of about 0.354 at y = -0.854. At t = 1/3 this and the
            // straight band both give radius 0.5 at y = -0.5, so the parts join without a step.
            const float phi = glm::half_pi<float>() * (t * 3.f - 1.f);
            return glm::vec4(r * std::cos(phi), -0.5f + r * std::sin(phi), std::cos(phi), std::sin(phi));
        }
        if (t > 2.f / 3.f) {
            const float phi = glm::half_pi<float>() * (t - 2.f / 3.f) * 3.f;
            return glm::vec4(r * std::cos(phi), 0.5f + r * std::sin(phi), std::cos(phi), std::sin(phi));
        }
        return glm::vec4(r, -0.5f + (t - 1.f / 3.f) * 3.f, 1.f, 0.f);
    });
    return b.Finish();
}

Mesh Cylinder() {
    Builder b;
    Revolve(b, 24, 1, [](float t) { return glm::vec4(0.5f, -1.f + 2.f * t, 1.f, 0.f); });
    Disc(b, 1.f, 0.5f, glm::vec3(0, 1, 0), 24);
    Disc(b, -1.f, 0.5f, glm::vec3(0, -1, 0), 24);
    return b.Finish();
}

Mesh Plane() {
    Builder b;
    Grid(b, glm::vec3(-5, 0, -5), glm::vec3(10, 0, 0), glm::vec3(0, 0, 10), glm::vec3(0, 1, 0), 10, 10);
    return b.Finish();
}

Mesh Quad() {
    Builder b;
    Grid(b, glm::vec3(-0.5f, -0.5f, 0), glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, 0, -1), 1, 1);
    return b.Finish();
}

}  // namespace

Mesh Primitives::Build(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Cube: return Cube();
        case PrimitiveType::Sphere: return Sphere();
        case PrimitiveType::Capsule: return Capsule();
        case PrimitiveType::Cylinder: return Cylinder();
        case PrimitiveType::Plane: return Plane();
        case PrimitiveType::Quad: return Quad();
    }
    // Reached only by a value outside the enum, such as one cast from an integer.
    return Cube();
}

namespace {

// The current App's shared primitive meshes, built on first use.
struct SharedPrimitives {
    std::array<std::shared_ptr<const Mesh>, 6> meshes;
};

}  // namespace

std::shared_ptr<const Mesh> Primitives::Shared(PrimitiveType type) {
    auto& slot = EngineServices::Current().Get<SharedPrimitives>().meshes[static_cast<size_t>(type)];
    if (!slot) slot = std::make_shared<const Mesh>(Build(type));
    return slot;
}

namespace {
// Must follow the order of PrimitiveType, since FromName casts the index found here to the enum.
// Matching is exact, so "cube" finds nothing.
constexpr std::array<const char*, 6> kNames{"Cube", "Sphere", "Capsule", "Cylinder", "Plane", "Quad"};
}

std::optional<PrimitiveType> Primitives::FromName(const std::string& name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (name == kNames[i]) return static_cast<PrimitiveType>(i);
    return std::nullopt;
}

const char* Primitives::Name(PrimitiveType type) { return kNames[static_cast<size_t>(type)]; }

}  // namespace eng

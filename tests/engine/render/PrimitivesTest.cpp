#include <gtest/gtest.h>

#include "engine/render/Primitives.h"

namespace {

struct Shape {
    eng::PrimitiveType type;
    glm::vec3 min, max;
    bool closed;  // a solid around the origin: every face must point away from the centre
};

// Sizes level authors rely on: unit cube, sphere of diameter 1, capsule and cylinder 2 tall and 1
// wide, a 10 x 10 plane and a unit quad.
const Shape kShapes[] = {
    {eng::PrimitiveType::Cube, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, true},
    {eng::PrimitiveType::Sphere, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, true},
    {eng::PrimitiveType::Capsule, {-0.5f, -1.f, -0.5f}, {0.5f, 1.f, 0.5f}, true},
    {eng::PrimitiveType::Cylinder, {-0.5f, -1.f, -0.5f}, {0.5f, 1.f, 0.5f}, true},
    {eng::PrimitiveType::Plane, {-5.f, 0.f, -5.f}, {5.f, 0.f, 5.f}, false},
    {eng::PrimitiveType::Quad, {-0.5f, -0.5f, 0.f}, {0.5f, 0.5f, 0.f}, false},
};

TEST(PrimitivesTest, ShapesHaveTheirStandardSizes) {
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(eng::Primitives::Name(s.type));
        const eng::Mesh m = eng::Primitives::Build(s.type);
        ASSERT_FALSE(m.triangles().empty());
        glm::vec3 lo(1e9f), hi(-1e9f);
        for (const glm::vec3& v : m.vertices()) {
            lo = glm::min(lo, v);
            hi = glm::max(hi, v);
        }
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(lo[axis], s.min[axis], 1e-3f);
            EXPECT_NEAR(hi[axis], s.max[axis], 1e-3f);
        }
        EXPECT_EQ(m.normals().size(), m.vertices().size());
        EXPECT_EQ(m.uvs().size(), m.vertices().size());
    }
}

// Faces wind clockwise seen from outside, which is what back-face culling keeps; a shape wound the
// other way would draw inside out.
TEST(PrimitivesTest, EveryTriangleFacesOutwardAndAgreesWithItsNormals) {
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(eng::Primitives::Name(s.type));
        const eng::Mesh m = eng::Primitives::Build(s.type);
        const auto& v = m.vertices();
        const auto& n = m.normals();
        const auto& t = m.triangles();
        for (size_t i = 0; i + 2 < t.size(); i += 3) {
            const glm::vec3 face = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
            ASSERT_GT(glm::length(face), 1e-9f) << "degenerate triangle " << i / 3;
            const glm::vec3 centroid = (v[t[i]] + v[t[i + 1]] + v[t[i + 2]]) / 3.f;
            ASSERT_GT(glm::dot(face, n[t[i]] + n[t[i + 1]] + n[t[i + 2]]), 0.f) << "triangle " << i / 3;
            if (s.closed) {
                ASSERT_GT(glm::dot(face, centroid), 0.f) << "triangle " << i / 3;
            }
        }
    }
    const eng::Mesh plane = eng::Primitives::Build(eng::PrimitiveType::Plane);
    EXPECT_EQ(plane.normals().front(), glm::vec3(0, 1, 0));
    const eng::Mesh quad = eng::Primitives::Build(eng::PrimitiveType::Quad);
    EXPECT_EQ(quad.normals().front(), glm::vec3(0, 0, -1));  // seen by a camera looking along +Z
}

TEST(PrimitivesTest, NamesRoundTripAndUnknownNamesAreRefused) {
    for (const Shape& s : kShapes) EXPECT_EQ(eng::Primitives::FromName(eng::Primitives::Name(s.type)), s.type);
    EXPECT_FALSE(eng::Primitives::FromName("cube").has_value());
    EXPECT_FALSE(eng::Primitives::FromName("").has_value());
    EXPECT_EQ(eng::Primitives::Shared(eng::PrimitiveType::Sphere), eng::Primitives::Shared(eng::PrimitiveType::Sphere));
}

}  // namespace

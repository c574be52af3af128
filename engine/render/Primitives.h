#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Mesh.h"

namespace eng {

enum class PrimitiveType { Cube, Sphere, Capsule, Cylinder, Plane, Quad };

// Builders of the standard shapes, centred on the origin, in the sizes level authors expect: a
// unit cube, a sphere of diameter 1, a capsule and a cylinder 2 tall and 1 wide along Y, a 10 x 10
// plane facing up and a unit quad facing -Z (seen from a camera looking along +Z). Triangles wind
// clockwise seen from outside. Shared() hands out one cached copy per shape.
class Primitives {
public:
    [[nodiscard]] static Mesh Build(PrimitiveType type);
    [[nodiscard]] static std::shared_ptr<const Mesh> Shared(PrimitiveType type);
    [[nodiscard]] static std::optional<PrimitiveType> FromName(const std::string& name);
    [[nodiscard]] static const char* Name(PrimitiveType type);
};

}  // namespace eng

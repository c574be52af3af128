#pragma once
#include <cstdint>
#include <vector>

#include "engine/physics/Collider.h"

namespace eng {

class Mesh;

// Static triangle geometry in the object's local space: odd-shaped scenery. Only for objects
// without a moving body (a mesh on a dynamic Rigidbody collides as its bounding box).
// Triangles with an index out of range or no area are skipped with a warning.
class MeshCollider final : public Collider {
public:
    std::vector<glm::vec3> vertices;
    std::vector<uint32_t> triangles;

    // Copies the triangles of a render mesh.
    void SetMesh(const Mesh& mesh);

    [[nodiscard]] Shape shape() const override { return Shape::Mesh; }
    [[nodiscard]] Bounds LocalBounds() const override;
    [[nodiscard]] bool IsDegenerate() const override;
    [[nodiscard]] ColliderGeometry WorldGeometry() const override;
    // Number of triangles that are usable (indices in range, non-zero area).
    [[nodiscard]] int UsableTriangleCount() const;
};

}  // namespace eng

/*
 * Holds copied triangle data in local space and answers for its bounds and usability, reading the
 * two arrays afresh on each call so that direct edits show at once.
 */
#include "engine/physics/MeshCollider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mesh.h"

namespace eng {

void MeshCollider::SetMesh(const Mesh& mesh) {
    vertices = mesh.vertices();
    triangles = mesh.triangles();
}

Bounds MeshCollider::LocalBounds() const {
    Bounds b = Bounds::Empty();
    for (const glm::vec3& v : vertices) b.Encapsulate(v);
    return b;
}

int MeshCollider::UsableTriangleCount() const {
    int usable = 0;
    const size_t n = vertices.size();
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        if (a >= n || b >= n || c >= n) continue;
        const glm::vec3 cr = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        // This is the squared length of the cross product, four times the squared area: legs of 1
        // give 1, legs of 1e-4 give 1e-16 and are not counted.
        const float area2 = glm::dot(cr, cr);
        if (area2 > 1e-14f && std::isfinite(area2)) ++usable;
    }
    return usable;
}

bool MeshCollider::IsDegenerate() const { return UsableTriangleCount() == 0; }

ColliderGeometry MeshCollider::WorldGeometry() const {
    return PlacedGeometry(glm::vec3(0.f));
}

}  // namespace eng

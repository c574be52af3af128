/*
 * Places collider shapes in the world and answers questions about them. PlacedGeometry reads the
 * transform, the derived WorldGeometry adds the sizes, and bounds() and ContainsPoint use that
 * result once IsDegenerate has ruled out an empty shape. Enabling and disabling add the collider
 * to the physics world and remove it.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeQueries.h"

namespace eng {

Bounds Collider::GeometryBounds(Shape shape, const ColliderGeometry& g) {
    glm::vec3 ext(0.f);
    switch (shape) {
        case Shape::Box: {
            const glm::mat3 r = glm::mat3_cast(g.rotation);
            // Each rotated axis adds its absolute share: half extents of 1 turned 45 degrees about
            // Y reach about 1.414 in X and Z, and still 1 in Y.
            for (int i = 0; i < 3; ++i) ext += glm::abs(r[i]) * g.halfExtents[i];
            break;
        }
        case Shape::Sphere: ext = glm::vec3(g.radius); break;
        // The core segment's reach along each world axis, plus the radius of the end balls.
        case Shape::Capsule: ext = glm::abs(g.axis) * g.halfSegment + glm::vec3(g.radius); break;
        case Shape::Mesh: return Bounds::Empty();
    }
    return Bounds{g.center - ext, g.center + ext};
}

Bounds Collider::bounds() const {
    if (IsDegenerate()) return Bounds::Empty();
    if (shape() != Shape::Mesh) return GeometryBounds(shape(), WorldGeometry());
    // Every corner of the local box through the full transform.
    const Bounds local = LocalBounds();
    const glm::mat4 m = transform().localToWorldMatrix();
    Bounds out = Bounds::Empty();
    for (int c = 0; c < 8; ++c) {
        const glm::vec3 corner((c & 1) ? local.max.x : local.min.x, (c & 2) ? local.max.y : local.min.y,
                               (c & 4) ? local.max.z : local.min.z);
        // All eight corners are needed because rotation or a negative scale can make any of them
        // the outermost. The result encloses the mesh but can be looser than a box around its
        // vertices.
        out.Encapsulate(glm::vec3(m * glm::vec4(corner, 1.f)));
    }
    return out;
}

ColliderGeometry Collider::PlacedGeometry(const glm::vec3& localCenter) const {
    const Transform& t = transform();
    ColliderGeometry g;
    const glm::mat4 m = t.localToWorldMatrix();
    g.center = glm::vec3(m * glm::vec4(localCenter, 1.f));
    g.rotation = t.rotation();
    g.scale = t.lossyScale();
    return g;
}

Rigidbody* Collider::attachedRigidbody() const { return GetComponentInParent<Rigidbody>(); }

bool Collider::ContainsPoint(const glm::vec3& worldPoint) const {
    if (IsDegenerate()) return false;
    return ShapeQueries::Contains(shape(), WorldGeometry(), worldPoint);
}

void Collider::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::ForCurrentApp()) w->AddCollider(*this);
}

void Collider::OnDisable() {
    if (PhysicsWorld* w = PhysicsWorld::Existing()) w->RemoveCollider(*this);
}

}  // namespace eng

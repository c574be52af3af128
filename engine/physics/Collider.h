#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"

namespace eng {

class Rigidbody;

// A collider's shape as the transform places it in the world now: what ray tests, sweeps and
// obstacle gathering read. Boxes use halfExtents along the rotated axes; balls and capsules use
// radius (capsules also the half length of their core segment along `axis`, a world direction).
struct ColliderGeometry {
    glm::vec3 center{0.f};
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};
    glm::vec3 halfExtents{0.f};
    glm::vec3 axis{0.f, 1.f, 0.f};
    float radius = 0.f;
    float halfSegment = 0.f;
    glm::vec3 scale{1.f};
};

// Base of every collision shape on a GameObject. A collider without a Rigidbody on itself or an
// ancestor is static scenery; with one it moves with that body. A trigger (isTrigger) blocks
// nothing but reports OnTriggerEnter/Stay/Exit against colliders when either side has a body; ray
// casts hit triggers too. The physics world picks colliders up when they are enabled and drops them
// when disabled or destroyed; geometry fields may be changed at any time and are read before the
// next physics step.
//
// Geometry is in the object's local space (scaled by the transform's lossy scale); bounds() is the
// world-space box around the shape, usable by anyone who gathers obstacles (the nav baker).
class Collider : public Component {
public:
    enum class Shape { Box, Sphere, Capsule, Mesh };

    bool isTrigger = false;

    [[nodiscard]] virtual Shape shape() const = 0;
    // World-space axis-aligned box around the shape as the transform places it now. Empty for a
    // degenerate collider (zero size, no usable triangles).
    [[nodiscard]] Bounds bounds() const;
    // The box around the shape in the object's local space, before scale, rotation and position.
    [[nodiscard]] virtual Bounds LocalBounds() const = 0;
    // True when the shape encloses no volume (zero size, no usable triangles): such a collider is
    // left out of the physics world and hit by nothing.
    [[nodiscard]] virtual bool IsDegenerate() const = 0;
    // The nearest Rigidbody on this object or an ancestor, or none for static scenery.
    [[nodiscard]] Rigidbody* attachedRigidbody() const;
    // The shape placed in the world (for meshes only center, rotation and scale are meaningful).
    [[nodiscard]] virtual ColliderGeometry WorldGeometry() const = 0;
    // Whether a world-space point lies inside the shape (triggers and solids alike; never for meshes,
    // which have no inside).
    [[nodiscard]] bool ContainsPoint(const glm::vec3& worldPoint) const;

    // The world box around a placed box, ball or capsule (meshes need their vertices: use bounds()).
    [[nodiscard]] static Bounds GeometryBounds(Shape shape, const ColliderGeometry& g);

    // Order of registration with the physics world: the stable tie-break for events and hits.
    [[nodiscard]] uint64_t SerialNumber() const { return serial; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider() = default;
    // Centre, rotation and scale of a shape centred at `localCenter`, with one walk up the hierarchy.
    [[nodiscard]] ColliderGeometry PlacedGeometry(const glm::vec3& localCenter) const;

private:
    friend class PhysicsWorld;
    uint64_t serial = 0;
};

}  // namespace eng

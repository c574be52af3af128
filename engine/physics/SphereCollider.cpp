/*
 * Sizes a ball from its radius and the transform's scale, using magnitudes so that negative values
 * still give a positive size.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace eng {
namespace {
float MaxAbs(const glm::vec3& v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }
}  // namespace

Bounds SphereCollider::LocalBounds() const {
    return Bounds::FromCenterSize(center, glm::vec3(std::fabs(radius) * 2.f));
}

bool SphereCollider::IsDegenerate() const {
    const float r = std::fabs(radius) * MaxAbs(transform().lossyScale());
    // The negated comparison also catches a NaN radius.
    return !(r > 1e-5f) || !std::isfinite(r);
}

ColliderGeometry SphereCollider::WorldGeometry() const {
    ColliderGeometry g = PlacedGeometry(center);
    // Radius 0.5 at scale (1, -3, 2) gives 1.5.
    g.radius = std::fabs(radius) * MaxAbs(g.scale);
    g.halfExtents = glm::vec3(g.radius);
    return g;
}

}  // namespace eng

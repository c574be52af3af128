/*
 * Derives a box collider's local bounds, validity and world placement from its authored centre and
 * size, accepting negative sizes and scales.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace eng {
namespace {
constexpr float kMinExtent = 1e-5f;
}

Bounds BoxCollider::LocalBounds() const { return Bounds::FromCenterSize(center, glm::abs(size)); }

bool BoxCollider::IsDegenerate() const {
    const glm::vec3 s = glm::abs(size * transform().lossyScale());
    // Written as a negated test so that a NaN edge also counts as degenerate.
    return !(s.x > kMinExtent && s.y > kMinExtent && s.z > kMinExtent) || !std::isfinite(s.x + s.y + s.z);
}

ColliderGeometry BoxCollider::WorldGeometry() const {
    ColliderGeometry g = PlacedGeometry(center);
    g.halfExtents = glm::abs(size * g.scale) * 0.5f;
    return g;
}

}  // namespace eng

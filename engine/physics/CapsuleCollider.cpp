/*
 * Turns a capsule's authored radius, height and direction into local bounds and a world shape, a
 * core segment with a radius around it. IsDegenerate judges that world shape, so scale counts.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace eng {

float CapsuleCollider::HalfSegment() const {
    // A height below the diameter gives 0, which makes the capsule a ball.
    return std::max(0.f, std::fabs(height) * 0.5f - std::fabs(radius));
}

Bounds CapsuleCollider::LocalBounds() const {
    glm::vec3 size(std::fabs(radius) * 2.f);
    size[Axis()] = std::max(std::fabs(height), std::fabs(radius) * 2.f);
    return Bounds::FromCenterSize(center, size);
}

bool CapsuleCollider::IsDegenerate() const {
    const ColliderGeometry g = WorldGeometry();
    return !(g.radius > 1e-5f) || !std::isfinite(g.radius) || !std::isfinite(g.halfSegment);
}

ColliderGeometry CapsuleCollider::WorldGeometry() const {
    ColliderGeometry g = PlacedGeometry(center);
    const int a = Axis();
    const glm::vec3 s = glm::abs(g.scale);
    // The radius follows the larger of the two cross axes, the length the capsule's own axis.
    const float crossScale = a == 0 ? std::max(s.y, s.z) : a == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
    g.radius = std::fabs(radius) * crossScale;
    // Never shorter than the radius, so halfSegment cannot go negative. Radius 0.5 and height 2
    // along Y under scale (3, 1, 1) give radius 1.5, halfLength 1.5 and halfSegment 0.
    const float halfLength = std::max(std::fabs(height) * s[a] * 0.5f, g.radius);
    g.halfSegment = halfLength - g.radius;
    glm::vec3 localAxis(0.f);
    localAxis[a] = 1.f;
    g.axis = glm::normalize(g.rotation * localAxis);
    g.halfExtents = glm::vec3(g.radius);
    g.halfExtents[a] = halfLength;
    return g;
}

}  // namespace eng

#pragma once
#include <glm/glm.hpp>

#include "engine/physics/Collider.h"

namespace eng {

// Exact point and ray tests against boxes, balls and capsules placed in the world. The ray casts
// use these instead of a general convex cast: they are precise to the float and cheap enough that a
// cast among hundreds of colliders stays within a couple of microseconds.
class ShapeQueries {
public:
    [[nodiscard]] static bool Contains(Collider::Shape shape, const ColliderGeometry& g, const glm::vec3& p);
    // Nearest entry of the ray (unit `dir`) into the shape within [0, maxT]; a ray starting inside
    // misses. On a hit writes the distance and the outward normal.
    [[nodiscard]] static bool Raycast(Collider::Shape shape, const ColliderGeometry& g, const glm::vec3& origin,
                                      const glm::vec3& dir, float maxT, float& t, glm::vec3& normal);

private:
    [[nodiscard]] static bool RayBox(const ColliderGeometry& g, const glm::vec3& o, const glm::vec3& d, float maxT,
                                     float& t, glm::vec3& n);
    [[nodiscard]] static bool RaySphere(const glm::vec3& c, float r, const glm::vec3& o, const glm::vec3& d,
                                        float maxT, float& t, glm::vec3& n);
    [[nodiscard]] static bool RayCapsule(const ColliderGeometry& g, const glm::vec3& o, const glm::vec3& d,
                                         float maxT, float& t, glm::vec3& n);
};

}  // namespace eng

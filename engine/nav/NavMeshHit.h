#pragma once
#include <glm/glm.hpp>

namespace eng {

// Where a nav mesh query landed: the point on the mesh (or on its boundary, for edge queries), the
// distance to it, the surface or edge normal and the area bit of the polygon it lies on.
struct NavMeshHit {
    glm::vec3 position{0.f};
    glm::vec3 normal{0.f};
    float distance = 0.f;
    int mask = 0;
    bool hit = false;
};

}  // namespace eng

#pragma once
#include <glm/glm.hpp>

#include <vector>

namespace eng {

enum class NavMeshPathStatus {
    PathComplete,  // the corners end at the destination
    PathPartial,   // the destination cannot be reached; the corners end at the closest reachable point
    PathInvalid,   // no path at all (start or destination off the mesh)
};

// A straightened path over the nav mesh: the corners to walk through, start and end included.
struct NavMeshPath {
    std::vector<glm::vec3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;

    void ClearCorners() {
        corners.clear();
        status = NavMeshPathStatus::PathInvalid;
    }
    // Sum of the straight segments between the corners.
    [[nodiscard]] float Length() const {
        float total = 0.f;
        for (size_t i = 1; i < corners.size(); ++i) total += glm::distance(corners[i - 1], corners[i]);
        return total;
    }
};

}  // namespace eng

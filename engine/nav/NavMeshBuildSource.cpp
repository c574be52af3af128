/*
 * Fills in build sources for the nav baker from a box or a triangle mesh, storing the values as
 * given without checking them.
 */
#include "engine/nav/NavMeshBuildSource.h"

#include <glm/gtc/matrix_transform.hpp>

namespace eng {

// A pure translation, so this box stays aligned with the world axes.
NavMeshBuildSource NavMeshBuildSource::Box(const glm::vec3& center, const glm::vec3& size, int area) {
    return Box(glm::translate(glm::mat4(1.f), center), size, area);
}

NavMeshBuildSource NavMeshBuildSource::Box(const glm::mat4& transform, const glm::vec3& size, int area) {
    NavMeshBuildSource s;
    s.shape = Shape::Box;
    s.transform = transform;
    s.size = size;
    s.area = area;
    return s;
}

// Takes both arrays by value and moves them in, so a caller that passes temporaries avoids copying
// the geometry.
NavMeshBuildSource NavMeshBuildSource::Mesh(const glm::mat4& transform, std::vector<glm::vec3> vertices,
                                            std::vector<uint32_t> triangles, int area) {
    NavMeshBuildSource s;
    s.shape = Shape::Mesh;
    s.transform = transform;
    s.vertices = std::move(vertices);
    s.triangles = std::move(triangles);
    s.area = area;
    return s;
}

}  // namespace eng

#pragma once
#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace eng {

// One piece of input geometry for the nav baker: a box or a triangle mesh in its own space, placed
// in the world by `transform`, with the area it contributes. Floors are walkable (their tops, where
// the slope allows); walls and furniture are usually marked not walkable so nothing is baked on
// top of them while they still block the floor they stand on.
struct NavMeshBuildSource {
    enum class Shape { Box, Mesh };

    Shape shape = Shape::Box;
    glm::mat4 transform{1.f};
    glm::vec3 size{1.f};               // box: edge lengths, centred on the transform's origin
    std::vector<glm::vec3> vertices;   // mesh: local-space vertices
    std::vector<uint32_t> triangles;   // mesh: three indices per triangle
    int area = 0;                      // NavMesh::WalkableArea, NavMesh::NotWalkableArea or a custom area (2..31)

    [[nodiscard]] static NavMeshBuildSource Box(const glm::vec3& center, const glm::vec3& size, int area = 0);
    [[nodiscard]] static NavMeshBuildSource Box(const glm::mat4& transform, const glm::vec3& size, int area = 0);
    [[nodiscard]] static NavMeshBuildSource Mesh(const glm::mat4& transform, std::vector<glm::vec3> vertices,
                                                 std::vector<uint32_t> triangles, int area = 0);
};

}  // namespace eng

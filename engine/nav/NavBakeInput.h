#pragma once
#include <glm/glm.hpp>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/nav/NavMeshBuildSource.h"

namespace eng {

// The world-space triangle soup the baker rasterises, gathered from build sources: boxes become
// twelve outward-facing triangles, meshes are copied with their bad triangles dropped. Each
// triangle carries the voxel area it marks (0 for "solid but not walkable", else area + 1) after
// the slope test.
class NavBakeInput {
public:
    // `what` names the bake in warnings; `maxSlopeDegrees` decides which faces are walkable.
    NavBakeInput(std::span<const NavMeshBuildSource> sources, float maxSlopeDegrees, const std::string& what);

    [[nodiscard]] const std::vector<float>& vertices() const { return verts; }  // x, y, z per vertex
    [[nodiscard]] const std::vector<int>& triangles() const { return tris; }     // three indices each
    [[nodiscard]] const std::vector<uint8_t>& areas() const { return triAreas; }
    [[nodiscard]] int triangleCount() const { return static_cast<int>(triAreas.size()); }
    [[nodiscard]] bool HasWalkable() const;
    [[nodiscard]] glm::vec3 boundsMin() const { return minCorner; }
    [[nodiscard]] glm::vec3 boundsMax() const { return maxCorner; }

    // Highest area id a source may name (poly flags are sixteen bits, one per area).
    static constexpr int kMaxArea = 15;

private:
    void AddBox(const NavMeshBuildSource& s, uint8_t walkableArea);
    int AddMesh(const NavMeshBuildSource& s, uint8_t walkableArea);
    void AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, uint8_t walkableArea, bool twoSided);

    std::vector<float> verts;
    std::vector<int> tris;
    std::vector<uint8_t> triAreas;
    glm::vec3 minCorner{1e30f};
    glm::vec3 maxCorner{-1e30f};
    float minWalkableNormalY;
};

}  // namespace eng

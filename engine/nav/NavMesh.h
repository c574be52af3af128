#pragma once
#include <glm/glm.hpp>

#include <memory>
#include <optional>

#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshDataInstance.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavMeshPath.h"

namespace eng {

// Game-facing navigation queries over whatever nav mesh data the level has added to the world.
// Everything runs synchronously on the calling thread. Area masks are bit sets of areas
// (1 << NavMesh::WalkableArea, ...); AllAreas accepts every polygon.
class NavMesh {
public:
    static constexpr int AllAreas = -1;
    static constexpr int WalkableArea = 0;
    static constexpr int NotWalkableArea = 1;
    // How far from the mesh a path end point may lie and still be snapped onto it.
    static constexpr float kEndpointSearchRadius = 2.f;

    // Puts baked data into the world; the handle removes it again. An invalid handle (and a warning)
    // when there is no data or the navigation library refuses it.
    static NavMeshDataInstance AddNavMeshData(std::shared_ptr<const NavMeshData> data);
    static void RemoveNavMeshData(NavMeshDataInstance instance);
    static void RemoveAllNavMeshData();

    // The nearest mesh point within `maxDistance` (straight line) of `point`, or none.
    [[nodiscard]] static std::optional<NavMeshHit> SamplePosition(const glm::vec3& point, float maxDistance,
                                                                  int areaMask = AllAreas);
    // The closest boundary point to where `point` meets the mesh (its nearest mesh point within
    // kEndpointSearchRadius). `distance` is measured from that mesh point, so a point just off the
    // mesh lands on the edge it is nearest to with distance 0. None when the mesh does not reach
    // the point (farther than that radius, or no mesh loaded).
    [[nodiscard]] static std::optional<NavMeshHit> FindClosestEdge(const glm::vec3& point, int areaMask = AllAreas);
    // Corners of the shortest path; end points are snapped onto the mesh within
    // kEndpointSearchRadius. True with a complete or partial path, false (status PathInvalid, no
    // corners) when either end is off the mesh.
    static bool CalculatePath(const glm::vec3& from, const glm::vec3& to, int areaMask, NavMeshPath& path);
    [[nodiscard]] static NavMeshPath CalculatePath(const glm::vec3& from, const glm::vec3& to,
                                                   int areaMask = AllAreas);

    // False, with a warning naming `where`, for points with non-finite or absurdly large coordinates.
    [[nodiscard]] static bool IsUsablePoint(const glm::vec3& point, const char* where);
};

}  // namespace eng

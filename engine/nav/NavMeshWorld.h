#pragma once
#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshDataInstance.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavMeshPath.h"

namespace eng {

// A point on one polygon of one added nav mesh: where an agent stands, where a query landed.
struct NavMeshLocation {
    int instance = 0;
    uint32_t polygon = 0;
    glm::vec3 point{0.f};
};

// The nav meshes added to the running world and the queries over them. Game code goes through the
// NavMesh facade and NavMeshAgent; this is the engine side they share. There is one per App (in its
// EngineServices): it starts empty with each new App and drops its data when that App ends, so
// nothing carries over from one game (or test) to the next. Each added data set is searched on its own; a path never
// crosses from one data set to another.
class NavMeshWorld {
public:
    NavMeshWorld();
    ~NavMeshWorld();
    NavMeshWorld(const NavMeshWorld&) = delete;
    NavMeshWorld& operator=(const NavMeshWorld&) = delete;

    // The nav world of the current App (or of the detached services when no App exists: tools,
    // benches).
    [[nodiscard]] static NavMeshWorld& Current();

    NavMeshDataInstance Add(std::shared_ptr<const NavMeshData> data);
    bool Remove(NavMeshDataInstance instance);
    void RemoveAll();
    [[nodiscard]] bool Contains(int instance) const;
    [[nodiscard]] int instanceCount() const { return static_cast<int>(instances.size()); }
    // Changes whenever data is added or removed, so agents know to look for the mesh again.
    [[nodiscard]] uint64_t version() const { return changeCount; }

    // The closest mesh point to `point` inside the box of `halfExtents` around it (straight-line
    // distance), on polygons whose area is in `areaMask`; restricted to one instance when given.
    [[nodiscard]] std::optional<NavMeshLocation> Nearest(const glm::vec3& point, const glm::vec3& halfExtents,
                                                         int areaMask, int onlyInstance = 0);
    // The boundary point closest to `from` (a point on the mesh), walking the mesh outwards.
    [[nodiscard]] std::optional<NavMeshHit> ClosestEdge(const NavMeshLocation& from, int areaMask);
    // Straightened corners from one mesh point to another of the same instance.
    [[nodiscard]] NavMeshPath FindPath(const NavMeshLocation& from, const NavMeshLocation& to, int areaMask);
    // Slides from `from` towards `target` over the mesh, stopping at its boundary; the result lies on
    // the surface (its height follows the floor).
    [[nodiscard]] NavMeshLocation MoveAlong(const NavMeshLocation& from, const glm::vec3& target, int areaMask);
    // The area bit (1 << area) of a polygon, or 0 when it is gone.
    [[nodiscard]] int AreaMaskOf(const NavMeshLocation& at) const;

private:
    struct Instance;
    [[nodiscard]] Instance* Find(int instance) const;

    std::vector<std::unique_ptr<Instance>> instances;
    int nextId = 1;
    uint64_t changeCount = 0;
};

}  // namespace eng

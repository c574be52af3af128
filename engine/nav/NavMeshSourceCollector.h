#pragma once
#include <vector>

#include "engine/nav/NavMeshBuildSource.h"
#include "engine/physics/LayerMask.h"

namespace eng {

class Collider;
class Transform;

// Gathers bake input from the physics colliders a house already has, so floors, walls and furniture
// are authored once. Taken: enabled, solid (not trigger), non-degenerate colliders on active objects
// whose layer is in the mask and that have no Rigidbody (moving things such as doors and characters
// are not baked). Boxes and meshes are taken as they are; spheres and capsules as their boxes.
// Typical use: floors with NavMesh::WalkableArea, then obstacle layers with NavMesh::NotWalkableArea.
class NavMeshSourceCollector {
public:
    // From every loaded scene of the current World.
    [[nodiscard]] static std::vector<NavMeshBuildSource> FromColliders(LayerMask layers, int area);
    // From `root` and everything under it (one house).
    [[nodiscard]] static std::vector<NavMeshBuildSource> FromColliders(const Transform& root, LayerMask layers,
                                                                       int area);
    // A house under `root`: colliders on `walkable` layers as floors, those on `obstacles` layers as
    // not walkable. With both masks empty every collider is taken as walkable ground, so furniture
    // tops big enough for an agent are baked too.
    [[nodiscard]] static std::vector<NavMeshBuildSource> HouseSources(const Transform& root, LayerMask walkable,
                                                                      LayerMask obstacles);
    // The source for one collider, whatever its layer; false when it is not bakeable (see above).
    static bool Append(const Collider& collider, int area, std::vector<NavMeshBuildSource>& out);
};

}  // namespace eng

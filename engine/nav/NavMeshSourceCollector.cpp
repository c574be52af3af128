/*
 * Turns physics colliders into sources for a nav mesh bake. The gathering calls list candidates
 * from the current world or from one root, and AppendAll drops those on other layers. Append then
 * applies the remaining eligibility tests and picks a box or mesh shape. Nothing is kept between
 * calls: results build up in a vector handed back to the caller.
 */
#include "engine/nav/NavMeshSourceCollector.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"

namespace eng {
namespace {

void AppendAll(const std::vector<Collider*>& colliders, LayerMask layers, int area,
               std::vector<NavMeshBuildSource>& out) {
    for (const Collider* c : colliders)
        if (layers.Contains(c->gameObject().layer())) NavMeshSourceCollector::Append(*c, area, out);
}

}  // namespace

std::vector<NavMeshBuildSource> NavMeshSourceCollector::FromColliders(LayerMask layers, int area) {
    std::vector<NavMeshBuildSource> out;
    // Without a current World the result is simply empty, the same as for a world with no matching
    // colliders.
    if (World* world = World::CurrentOrNull()) AppendAll(world->FindObjectsOfType<Collider>(), layers, area, out);
    return out;
}

std::vector<NavMeshBuildSource> NavMeshSourceCollector::FromColliders(const Transform& root, LayerMask layers,
                                                                      int area) {
    std::vector<NavMeshBuildSource> out;
    AppendAll(root.gameObject().GetComponentsInChildren<Collider>(), layers, area, out);
    return out;
}

std::vector<NavMeshBuildSource> NavMeshSourceCollector::HouseSources(const Transform& root, LayerMask walkable,
                                                                      LayerMask obstacles) {
    constexpr int kWalkable = NavMesh::WalkableArea, kNotWalkable = NavMesh::NotWalkableArea;
    if (walkable.value == 0 && obstacles.value == 0) return FromColliders(root, LayerMask::Everything(), kWalkable);
    auto sources = FromColliders(root, walkable, kWalkable);
    // Walkable wins where the masks overlap, so no collider is added twice with different areas.
    // With walkable 0b0011 and obstacles 0b0110, the second pass only looks at 0b0100.
    const auto blocking = FromColliders(root, LayerMask(obstacles.value & ~walkable.value), kNotWalkable);
    sources.insert(sources.end(), blocking.begin(), blocking.end());
    return sources;
}

bool NavMeshSourceCollector::Append(const Collider& collider, int area, std::vector<NavMeshBuildSource>& out) {
    // The tests run before anything is pushed, so a false return leaves `out` as it was.
    if (!collider.isActiveAndEnabled() || collider.isTrigger || collider.IsDegenerate() ||
        collider.attachedRigidbody() != nullptr)
        return false;
    const glm::mat4 toWorld = collider.transform().localToWorldMatrix();
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        // The centre is in the collider's own space, so the translation goes on the right and is
        // itself rotated and scaled by the transform.
        out.push_back(NavMeshBuildSource::Box(glm::translate(toWorld, box->center), box->size, area));
    } else if (const auto* mesh = dynamic_cast<const MeshCollider*>(&collider)) {
        out.push_back(NavMeshBuildSource::Mesh(toWorld, mesh->vertices, mesh->triangles, area));
    } else {
        const Bounds local = collider.LocalBounds();
        out.push_back(NavMeshBuildSource::Box(glm::translate(toWorld, local.center()), local.size(), area));
    }
    return true;
}

}  // namespace eng

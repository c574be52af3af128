/*
 * Building runs in one of three ways: a box, ball or capsule goes through one convex factory, a
 * mesh without a body becomes a static triangle shape, and a mesh on a body is reduced to a box.
 * Build first records the collider's kind and trigger flag on the entry, and the center and key
 * helpers pick their casts by that recorded kind, so it must match the collider's real type. The
 * entry owns both the shape and any triangle data the shape reads.
 */
#include "engine/physics/ShapeBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"

namespace eng {
namespace {

std::string_view ShapeName(Collider::Shape s) {
    switch (s) {
        case Collider::Shape::Box: return "BoxCollider";
        case Collider::Shape::Sphere: return "SphereCollider";
        case Collider::Shape::Capsule: return "CapsuleCollider";
        case Collider::Shape::Mesh: return "MeshCollider";
    }
    return "Collider";
}

// Only the capsule case looks at the collider itself, for its axis; the rest comes from the
// geometry. That lets a mesh collider be passed with a box shape. Asking for a mesh yields null.
std::unique_ptr<btCollisionShape> ConvexFor(const Collider& c, const ColliderGeometry& g, Collider::Shape shape) {
    switch (shape) {
        case Collider::Shape::Box: {
            auto box = std::make_unique<btBoxShape>(ToBt(g.halfExtents));
            const float smallest = std::min({g.halfExtents.x, g.halfExtents.y, g.halfExtents.z});
            // The margin shrinks with the thinnest side so it cannot swallow a thin box: a
            // smallest half extent of 0.02 gives 0.005, and from 0.04 upwards it stays at 0.01.
            box->setMargin(std::min(0.01f, smallest * 0.25f));
            return box;
        }
        case Collider::Shape::Sphere: return std::make_unique<btSphereShape>(g.radius);
        case Collider::Shape::Capsule: {
            const int axis = static_cast<const CapsuleCollider&>(c).Axis();
            // Bullet's capsule height is the distance between the cap centers, without the caps: a
            // half segment of 0.5 and radius 0.5 pass 1, for a total length of 2.
            const float h = g.halfSegment * 2.f;
            if (axis == 0) return std::make_unique<btCapsuleShapeX>(g.radius, h);
            if (axis == 2) return std::make_unique<btCapsuleShapeZ>(g.radius, h);
            return std::make_unique<btCapsuleShape>(g.radius, h);
        }
        case Collider::Shape::Mesh: break;
    }
    return nullptr;
}

}  // namespace

glm::vec3 ShapeBuilder::LocalCenter(const ColliderEntry& entry) {
    const Collider& c = *entry.collider;
    switch (entry.shape) {
        case Collider::Shape::Box: return static_cast<const BoxCollider&>(c).center;
        case Collider::Shape::Sphere: return static_cast<const SphereCollider&>(c).center;
        case Collider::Shape::Capsule: return static_cast<const CapsuleCollider&>(c).center;
        case Collider::Shape::Mesh: break;
    }
    return glm::vec3(0.f);
}

ShapeKey ShapeBuilder::KeyOf(const ColliderEntry& entry, const glm::vec3& lossyScale) {
    const Collider& collider = *entry.collider;
    ShapeKey key;
    key.scale = lossyScale;
    switch (entry.shape) {
        case Collider::Shape::Box: key.dims = glm::vec4(static_cast<const BoxCollider&>(collider).size, 0.f); break;
        case Collider::Shape::Sphere: key.dims.x = static_cast<const SphereCollider&>(collider).radius; break;
        case Collider::Shape::Capsule: {
            const auto& c = static_cast<const CapsuleCollider&>(collider);
            key.dims = glm::vec4(c.radius, c.height, static_cast<float>(c.Axis()), 0.f);
            break;
        }
        case Collider::Shape::Mesh: {
            const auto& m = static_cast<const MeshCollider&>(collider);
            // A mesh is identified by its buffer addresses and element counts; the vertices
            // themselves are not read, so the key costs the same for any mesh size.
            key.meshData = m.vertices.data();
            key.meshSize = m.vertices.size() * 7919u + m.triangles.size();
            // Twenty bits of the address stay below 1048576, which a float holds exactly.
            key.dims.x = static_cast<float>(reinterpret_cast<uintptr_t>(m.triangles.data()) & 0xFFFFFu);
            break;
        }
    }
    // Must follow the switch, because the box and capsule cases assign all four components. A
    // trigger box of size (1, 2, 3) ends up as (1, 2, 3, 1).
    key.dims.w = collider.isTrigger ? 1.f : 0.f;
    return key;
}

void ShapeBuilder::Build(ColliderEntry& entry, bool asPartOfBody) {
    const Collider& c = *entry.collider;
    // The shape goes before the triangle data because a triangle mesh shape keeps a plain pointer
    // into it.
    entry.shapeObject.reset();
    entry.meshData.reset();
    entry.shape = c.shape();
    entry.isTrigger = c.isTrigger;
    entry.degenerate = c.IsDegenerate();
    if (entry.degenerate) {
        if (!entry.warned)
            Log::Warning("{} on '{}' has no size or no usable triangles; it collides with nothing",
                         ShapeName(entry.shape), c.gameObject().name());
        entry.warned = true;
        return;
    }
    // Usable geometry rearms the warning, so a collider that degenerates again later is reported
    // again.
    entry.warned = false;
    const ColliderGeometry g = c.WorldGeometry();
    if (entry.shape != Collider::Shape::Mesh) {
        entry.shapeObject = ConvexFor(c, g, entry.shape);
        return;
    }
    if (!asPartOfBody) {
        BuildMesh(entry);
        return;
    }
    // A moving body cannot carry triangle soup; it collides as its local box.
    const Bounds local = c.LocalBounds();
    ColliderGeometry box = g;
    // The absolute value keeps mirrored scales positive, and the floor gives flat meshes some
    // thickness: extents (1, 0, 1) at scale 3 become (3, 0.001, 3).
    box.halfExtents = glm::max(glm::abs(local.extents() * g.scale), glm::vec3(1e-3f));
    entry.shapeObject = ConvexFor(c, box, Collider::Shape::Box);
}

// Bakes the object's scale into the vertices, so a change of scale needs a rebuild.
void ShapeBuilder::BuildMesh(ColliderEntry& entry) {
    const auto& m = static_cast<const MeshCollider&>(*entry.collider);
    const glm::vec3 scale = m.transform().lossyScale();
    entry.meshData = std::make_unique<btTriangleMesh>(true, false);
    int skipped = 0;
    const size_t n = m.vertices.size();
    // Stops before an incomplete last triangle: with 7 indices it reads two triangles and leaves
    // the last index alone.
    for (size_t i = 0; i + 2 < m.triangles.size(); i += 3) {
        const uint32_t a = m.triangles[i], b = m.triangles[i + 1], c = m.triangles[i + 2];
        if (a >= n || b >= n || c >= n) {
            ++skipped;
            continue;
        }
        const glm::vec3 va = m.vertices[a] * scale, vb = m.vertices[b] * scale, vc = m.vertices[c] * scale;
        const glm::vec3 cr = glm::cross(vb - va, vc - va);
        // The squared cross product is four times the squared area, so slivers drop out. Writing
        // the test as a negated comparison also rejects NaN, which fails every ordering.
        if (!(glm::dot(cr, cr) > 1e-14f) || !std::isfinite(glm::dot(cr, cr))) {
            ++skipped;
            continue;
        }
        entry.meshData->addTriangle(ToBt(va), ToBt(vb), ToBt(vc), false);
    }
    if (skipped > 0 || m.triangles.size() % 3 != 0)
        Log::Warning("MeshCollider on '{}' skipped {} bad triangles", m.gameObject().name(),
                     skipped + (m.triangles.size() % 3 != 0 ? 1 : 0));
    // The bounding tree is built in this constructor, so all triangles must have been added by
    // now.
    entry.shapeObject = std::make_unique<btBvhTriangleMeshShape>(entry.meshData.get(), true, true);
}

}  // namespace eng

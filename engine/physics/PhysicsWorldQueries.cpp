/*
 * Answers ray and point queries against the colliders of the scene. A ray is checked, normalised
 * and clipped to the box around the colliders, then RayWalker descends Bullet's two broadphase
 * trees for candidates and tests them against their exact shapes. Collider entries supply cached
 * geometry, so a query works with the poses of the last sync, and refreshes them first when the
 * structure is dirty. Point queries skip the trees and scan the collider list.
 */
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeQueries.h"

namespace eng {
namespace {

struct RayRequest {
    glm::vec3 origin;
    glm::vec3 dir;  // unit
    float length;
    LayerMask mask;
    bool hitTriggers;
    // When set, the walk shrinks its reach to the best hit so far; otherwise it collects the hits
    // within length.
    bool closestOnly;
};

struct FoundHit {
    ColliderEntry* entry;
    float t;
    glm::vec3 normal;
};

// Walks Bullet's bounding-volume tree along the ray and tests each candidate collider exactly.
class RayWalker final : public btBroadphaseRayCallback {
public:
    explicit RayWalker(const RayRequest& r) : req(r) {
        for (int i = 0; i < 3; ++i) {
            // A large finite inverse stands in for a zero component. True infinity would give NaN
            // for an origin lying exactly on a box face, where the difference is zero.
            m_rayDirectionInverse[i] = r.dir[i] == 0.f ? BT_LARGE_FLOAT : 1.f / r.dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0.f;
        }
        m_lambda_max = r.length;
        best.t = r.length;
    }

    // A body has one proxy for all its parts, so the parts are tested one by one and the hit names
    // a collider rather than the body.
    bool process(const btBroadphaseProxy* proxy) override {
        const auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const auto* owner = static_cast<const ProxyOwner*>(obj->getUserPointer());
        if (!owner) return true;
        if (owner->collider) Test(*owner->collider);
        if (owner->body)
            for (ColliderEntry* part : owner->body->parts) Test(*part);
        return true;
    }

    // Walks one of the broadphase trees, nearer child first, never entering a box that starts
    // beyond the best hit so far.
    void Walk(const btDbvtNode* root) {
        struct Pending {
            const btDbvtNode* node;
            float entry;
        };
        Pending stack[kStackSize];
        int depth = 0;
        if (root) stack[depth++] = {root, EntryDistance(root->volume.Mins(), root->volume.Maxs())};
        while (depth > 0) {
            const Pending top = stack[--depth];
            // Checked again on popping, because a hit found since the push may have shortened the
            // reach. A box starting exactly at best.t is still opened, so an equal hit with a
            // lower serial can win.
            if (top.entry > (req.closestOnly ? best.t : req.length)) continue;
            const btDbvtNode* node = top.node;
            if (node->isleaf()) {
                process(static_cast<const btBroadphaseProxy*>(node->data));
                continue;
            }
            if (depth + 2 > kStackSize) {
                // Deeper than any tree we build; fall back to visiting the leaves in any order.
                Flat(node);
                continue;
            }
            Pending a{node->childs[0], EntryDistance(node->childs[0]->volume.Mins(), node->childs[0]->volume.Maxs())};
            Pending b{node->childs[1], EntryDistance(node->childs[1]->volume.Mins(), node->childs[1]->volume.Maxs())};
            // The farther child is pushed first so that the nearer is popped first. With entries 2
            // and 5 and a hit at 3 in the nearer box, the other is dropped unopened.
            if (a.entry < b.entry) std::swap(a, b);
            const float reach = req.closestOnly ? best.t : req.length;
            if (a.entry <= reach) stack[depth++] = a;
            if (b.entry <= reach) stack[depth++] = b;
        }
    }

    std::vector<FoundHit> hits;
    FoundHit best{nullptr, 0.f, glm::vec3(0.f)};

private:
    static constexpr int kStackSize = 128;

    // Gives up the pruning and nothing else: Test still filters the candidates and compares hits.
    void Flat(const btDbvtNode* node) {
        if (node->isleaf()) {
            process(static_cast<const btBroadphaseProxy*>(node->data));
            return;
        }
        Flat(node->childs[0]);
        Flat(node->childs[1]);
    }

    // Where the ray enters a box (0 when it starts inside), or infinity when it misses it.
    [[nodiscard]] float EntryDistance(const btVector3& mn, const btVector3& mx) const {
        // Intersects the ray's spans between the three pairs of faces. From the origin along +x, a
        // box at x 2 to 4 that straddles the axis gives 2. A miss gives 1e30, which exceeds the
        // reach.
        float tNear = 0.f, tFar = 1e30f;
        for (int i = 0; i < 3; ++i) {
            const float inv = m_rayDirectionInverse[i];
            float a = (mn[i] - req.origin[i]) * inv, b = (mx[i] - req.origin[i]) * inv;
            if (a > b) std::swap(a, b);
            tNear = std::max(tNear, a);
            tFar = std::min(tFar, b);
        }
        return tNear <= tFar ? tNear : 1e30f;
    }

    void Test(ColliderEntry& e) {
        if (!e.shapeObject) return;
        if (e.isTrigger && !req.hitTriggers) return;
        if (!req.mask.Contains(e.collider->gameObject().layer())) return;
        const float maxT = req.closestOnly ? best.t : req.length;
        float t = 0.f;
        glm::vec3 n(0.f);
        if (e.shape == Collider::Shape::Mesh) {
            if (!TestMesh(e, maxT, t, n)) return;
        } else if (!ShapeQueries::Raycast(e.shape, e.geometry, req.origin, req.dir, maxT, t, n)) {
            return;
        }
        // In closest mode the lower serial wins at equal distance, so the answer does not depend
        // on the layout of the tree.
        if (!req.closestOnly) {
            hits.push_back({&e, t, n});
        } else if (!best.entry || t < best.t || (t == best.t && e.serial < best.entry->serial)) {
            best = {&e, t, n};
        }
    }

    // Lets Bullet test the triangles, ignoring those that face away from the ray. The result is a
    // fraction of the segment: 0.25 with maxT 8 is a distance of 2.
    bool TestMesh(ColliderEntry& e, float maxT, float& t, glm::vec3& n) const {
        const btVector3 from = ToBt(req.origin);
        const btVector3 to = ToBt(req.origin + req.dir * maxT);
        btCollisionWorld::ClosestRayResultCallback cb(from, to);
        cb.m_flags |= btTriangleRaycastCallback::kF_FilterBackfaces;
        btTransform tf, tt;
        tf.setIdentity();
        tt.setIdentity();
        tf.setOrigin(from);
        tt.setOrigin(to);
        btCollisionWorld::rayTestSingle(tf, tt, e.object.get(), e.shapeObject.get(), e.object->getWorldTransform(), cb);
        if (!cb.hasHit()) return false;
        t = cb.m_closestHitFraction * maxT;
        n = glm::normalize(ToGlm(cb.m_hitNormalWorld));
        return true;
    }

    const RayRequest& req;
};

// Where a ray leaves a box, or a negative number when it misses it.
float ExitDistance(const Bounds& b, const glm::vec3& o, const glm::vec3& d) {
    // Starting tNear at zero makes a box wholly behind the origin a miss. For a box from 0 to 10
    // on each axis and a ray from (-5, 5, 5) along +x, the span is 5 to 15 and the result is 15.
    float tNear = 0.f, tFar = 1e30f;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these faces is not bounded by them: it either runs inside the slab or
        // misses, and the division by d[i] is avoided.
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < b.min[i] || o[i] > b.max[i]) return -1.f;
            continue;
        }
        float t0 = (b.min[i] - o[i]) / d[i], t1 = (b.max[i] - o[i]) / d[i];
        if (t0 > t1) std::swap(t0, t1);
        tNear = std::max(tNear, t0);
        tFar = std::min(tFar, t1);
        if (tNear > tFar) return -1.f;
    }
    return tFar;
}

bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool ValidRay(const glm::vec3& origin, const glm::vec3& dir, float maxDistance) {
    const float len2 = glm::dot(dir, dir);
    if (!Finite(origin) || !Finite(dir) || !(len2 > 1e-18f)) {
        Log::Warning("Physics.Raycast needs a finite origin and a non-zero direction; the ray hits nothing");
        return false;
    }
    // Infinity is accepted, since the callers cut the distance at the edge of the world bounds.
    if (std::isnan(maxDistance) || maxDistance < 0.f) {
        Log::Warning("Physics.Raycast needs a distance of zero or more; the ray hits nothing");
        return false;
    }
    return true;
}

RaycastHit ToHit(const FoundHit& f, const RayRequest& r) {
    RaycastHit hit;
    hit.collider = f.entry->ref;
    hit.distance = f.t;
    hit.point = r.origin + r.dir * f.t;
    hit.normal = f.normal;
    return hit;
}

}  // namespace

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& dir, float maxDistance, LayerMask mask,
                           bool hitTriggers, RaycastHit& hit) {
    // Cleared first, so a call that returns false never leaves an old hit behind.
    hit = RaycastHit{};
    if (!ValidRay(origin, dir, maxDistance)) return false;
    if (scene->structureDirty) {
        RefreshStructure();
        SyncColliders();
    }
    const glm::vec3 d = glm::normalize(dir);
    // Keep the walk finite: nothing lies beyond the box around every collider.
    Bounds reach = scene->worldBounds;
    if (reach.IsEmpty()) return false;
    // The margin keeps rounding from cutting off a surface on the boundary: for a flat floor at y
    // = 0 and a ray from y = 5 straight down, the exit is 5.01 rather than 5.
    reach.min -= glm::vec3(0.01f);
    reach.max += glm::vec3(0.01f);
    const float exit = ExitDistance(reach, origin, d);
    if (exit < 0.f) return false;
    const RayRequest req{origin, d, std::min(maxDistance, exit), mask, hitTriggers, true};
    RayWalker walker(req);
    // Bullet keeps recently moved and settled proxies in separate trees, so both must be walked.
    // The best hit from the first limits the second.
    walker.Walk(scene->broadphase.m_sets[0].m_root);
    walker.Walk(scene->broadphase.m_sets[1].m_root);
    if (!walker.best.entry) return false;
    hit = ToHit(walker.best, req);
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const glm::vec3& origin, const glm::vec3& dir, float maxDistance,
                                                 LayerMask mask, bool hitTriggers) {
    std::vector<RaycastHit> out;
    if (!ValidRay(origin, dir, maxDistance)) return out;
    if (scene->structureDirty) {
        RefreshStructure();
        SyncColliders();
    }
    const glm::vec3 d = glm::normalize(dir);
    Bounds reach = scene->worldBounds;
    if (reach.IsEmpty()) return out;
    reach.min -= glm::vec3(0.01f);
    reach.max += glm::vec3(0.01f);
    const float exit = ExitDistance(reach, origin, d);
    if (exit < 0.f) return out;
    const RayRequest req{origin, d, std::min(maxDistance, exit), mask, hitTriggers, false};
    RayWalker walker(req);
    walker.Walk(scene->broadphase.m_sets[0].m_root);
    walker.Walk(scene->broadphase.m_sets[1].m_root);
    // Hits arrive in tree order; sorting by distance and then serial makes the result repeatable.
    std::sort(walker.hits.begin(), walker.hits.end(), [](const FoundHit& a, const FoundHit& b) {
        return a.t != b.t ? a.t < b.t : a.entry->serial < b.entry->serial;
    });
    for (const FoundHit& f : walker.hits) out.push_back(ToHit(f, req));
    return out;
}

// Triggers are included, with no flag to leave them out, and the colliders come back in order of
// registration.
std::vector<Collider*> PhysicsWorld::OverlapPoint(const glm::vec3& point, LayerMask mask) {
    std::vector<Collider*> out;
    if (scene->structureDirty) {
        RefreshStructure();
        SyncColliders();
    }
    for (const auto& e : scene->colliders)
        if (e->shapeObject && mask.Contains(e->collider->gameObject().layer()) &&
            ShapeQueries::Contains(e->shape, e->geometry, point))
            out.push_back(e->collider);
    return out;
}

}  // namespace eng

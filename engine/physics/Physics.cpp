/*
 * Static front for the current app's physics world: each call looks the world up afresh and
 * forwards to it. Without a world, queries find nothing and setters have no effect.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace eng {

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      LayerMask mask, bool hitTriggers) {
    // Clears the caller's hit first, so a miss leaves no data from an earlier ray.
    hit = RaycastHit{};
    PhysicsWorld* w = PhysicsWorld::ForCurrentApp();
    return w && w->Raycast(origin, direction, maxDistance, mask, hitTriggers, hit);
}

// For callers who need only yes or no; triggers count as hits here.
bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, LayerMask mask) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, mask, true);
}

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                            LayerMask mask, bool hitTriggers) {
    PhysicsWorld* w = PhysicsWorld::ForCurrentApp();
    return w ? w->RaycastAll(origin, direction, maxDistance, mask, hitTriggers) : std::vector<RaycastHit>{};
}

std::vector<Collider*> Physics::OverlapPoint(const glm::vec3& point, LayerMask mask) {
    PhysicsWorld* w = PhysicsWorld::ForCurrentApp();
    return w ? w->OverlapPoint(point, mask) : std::vector<Collider*>{};
}

void Physics::SyncTransforms() {
    if (PhysicsWorld* w = PhysicsWorld::ForCurrentApp()) w->SyncTransforms();
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (PhysicsWorld* w = PhysicsWorld::ForCurrentApp()) w->IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    PhysicsWorld* w = PhysicsWorld::ForCurrentApp();
    // The world stores which layers collide, so the answer is inverted; without a world no pair is
    // reported as ignored.
    return w && !w->LayersCollide(layerA, layerB);
}

glm::vec3 Physics::gravity() {
    PhysicsWorld* w = PhysicsWorld::ForCurrentApp();
    // Without a world this reports a default of 9.81 downwards, not the value of an earlier
    // SetGravity, which would have been dropped.
    return w ? w->gravity() : glm::vec3(0.f, -9.81f, 0.f);
}

void Physics::SetGravity(const glm::vec3& g) {
    if (PhysicsWorld* w = PhysicsWorld::ForCurrentApp()) w->SetGravity(g);
}

}  // namespace eng

#pragma once
#include <glm/glm.hpp>

#include <vector>

#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

namespace eng {

// Scene queries against the current App's physics world. Rays see colliders on the layers of
// `mask`, triggers included, as they stood after the last physics step (or after the last
// SyncTransforms). A ray that starts inside a box, ball or capsule does not hit that shape; mesh
// triangles are hit from their front side only. A zero or non-finite direction, a negative or NaN
// distance hits nothing (and logs a warning).
class Physics {
public:
    static constexpr float kInfinity = 1e30f;

    [[nodiscard]] static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                                      float maxDistance = kInfinity, LayerMask mask = LayerMask::Everything(),
                                      bool hitTriggers = true);
    [[nodiscard]] static bool Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                      float maxDistance = kInfinity, LayerMask mask = LayerMask::Everything());
    // Every hit along the ray, nearest first (ties by collider registration order).
    [[nodiscard]] static std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                                            float maxDistance = kInfinity,
                                                            LayerMask mask = LayerMask::Everything(),
                                                            bool hitTriggers = true);
    // Colliders on `mask` whose shape contains `point`.
    [[nodiscard]] static std::vector<Collider*> OverlapPoint(const glm::vec3& point,
                                                             LayerMask mask = LayerMask::Everything());

    // Pushes moved transforms into the physics world now instead of at the next step.
    static void SyncTransforms();
    // Layers whose objects neither collide nor raise triggers with each other.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    [[nodiscard]] static bool GetIgnoreLayerCollision(int layerA, int layerB);

    [[nodiscard]] static glm::vec3 gravity();
    static void SetGravity(const glm::vec3& g);
};

}  // namespace eng

#pragma once
#include <glm/glm.hpp>

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/nav/NavMeshWorld.h"

namespace eng {

// Walks its GameObject over the nav mesh: give it a destination and, every frame in its own Update,
// it follows the path's corners, accelerating up to `speed`, braking so that it comes to rest within
// `stoppingDistance` of the end, turning to face where it goes at `angularSpeed`, and never leaving
// the mesh. Paths are computed at once inside SetDestination (pathPending is always false); nothing
// runs on other threads and nothing reads the clock, so runs repeat exactly.
//
// The agent snaps onto the mesh when it is enabled, when Warp is called, when its transform is moved
// by someone else, and when nav data is added while it is off the mesh. If the data under it is
// removed it reports !isOnNavMesh and drops its path. Disabling the agent drops its path too.
class NavMeshAgent final : public Component {
public:
    float speed = 3.5f;           // top speed, m/s
    float angularSpeed = 120.f;   // turning rate, degrees/s
    float acceleration = 8.f;     // m/s²; also the braking rate
    float stoppingDistance = 0.f; // comes to rest this far from the destination
    bool autoBraking = true;      // slow down ahead of the destination rather than stopping hard
    float radius = 0.5f;          // the agent's size, read by game code that keeps agents apart
    float height = 2.f;
    float baseOffset = 0.f;       // the transform sits this far above the mesh surface
    bool updatePosition = true;   // write the walked position to the transform
    bool updateRotation = true;   // turn the transform to face the direction of travel
    int areaMask = NavMesh::AllAreas;
    bool isStopped = false;       // holds the agent on its path (braking) without dropping the path

    // Plans a path to the mesh point nearest `target` and starts walking it. False, with a warning,
    // when the agent is disabled or off the mesh or the target is off the mesh; the old path is
    // dropped then.
    bool SetDestination(const glm::vec3& target);
    void ResetPath();
    // Moves the agent onto the mesh at (near) `position` at once, dropping its path and speed.
    bool Warp(const glm::vec3& position);

    [[nodiscard]] bool isOnNavMesh() const;
    [[nodiscard]] bool hasPath() const { return pathData.status != NavMeshPathStatus::PathInvalid; }
    [[nodiscard]] bool pathPending() const { return false; }
    [[nodiscard]] NavMeshPathStatus pathStatus() const { return pathData.status; }
    // Distance along the rest of the path; 0 without a path.
    [[nodiscard]] float remainingDistance() const;
    // The remaining corners, starting where the agent stands now.
    [[nodiscard]] const NavMeshPath& path() const;
    [[nodiscard]] glm::vec3 destination() const { return destinationPoint; }
    [[nodiscard]] glm::vec3 steeringTarget() const;
    [[nodiscard]] glm::vec3 velocity() const { return currentVelocity; }
    // Where the agent stands on the mesh (the transform is this plus baseOffset).
    [[nodiscard]] glm::vec3 nextPosition() const { return location.point; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool PlaceAt(const glm::vec3& position);
    void DropMesh();
    void FollowWorldChanges();
    void Steer(float dt);
    [[nodiscard]] float TargetSpeed(float remaining) const;
    void WalkAlong(float distance);
    void Turn(const glm::vec3& direction, float dt);
    void WriteTransform();
    void WarnOffMesh(const glm::vec3& target, const char* why);

    NavMeshLocation location;
    NavMeshPath pathData;
    mutable NavMeshPath remainingPath;
    size_t nextCorner = 1;
    glm::vec3 destinationPoint{0.f};
    glm::vec3 currentVelocity{0.f};
    glm::vec3 lastWritten{0.f};
    float currentSpeed = 0.f;
    uint64_t seenWorldVersion = 0;
    bool placed = false;
    bool warnedOffMesh = false;
};

}  // namespace eng

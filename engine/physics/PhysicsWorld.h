#pragma once
#include <glm/glm.hpp>

#include <memory>
#include <vector>

#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

namespace eng {

class Collider;
class Rigidbody;
class HingeJoint;
struct PhysicsScene;
struct ColliderEntry;

// The Bullet-backed simulation of one App. It comes into being with the first collider, body or
// joint enabled under the current App, steps once per fixed step (FramePhase::PhysicsStep) and is
// released when the App shuts down. Each step: pick up added/removed/changed colliders, copy moved
// transforms in, drive MovePosition/MoveRotation targets, simulate, write dynamic bodies back to
// their transforms, then raise trigger exits, enters and stays in a stable order. A world whose
// bodies have all been still for a while and that nothing touches skips the simulation (it would
// change nothing) until something moves or changes. Game code uses
// Physics (queries) and the components; only the components talk to this class.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world of the current App, created on first use; none without an App.
    [[nodiscard]] static PhysicsWorld* ForCurrentApp();
    // The world of the current App if it exists already (never creates one).
    [[nodiscard]] static PhysicsWorld* Existing();

    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void AddJoint(HingeJoint& joint);
    void RemoveJoint(HingeJoint& joint);

    void Step(float dt);
    // Brings the Bullet side up to date with the scene without stepping.
    void SyncTransforms();

    [[nodiscard]] bool Raycast(const glm::vec3& origin, const glm::vec3& dir, float maxDistance, LayerMask mask,
                               bool hitTriggers, RaycastHit& hit);
    [[nodiscard]] std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& dir,
                                                     float maxDistance, LayerMask mask, bool hitTriggers);
    [[nodiscard]] std::vector<Collider*> OverlapPoint(const glm::vec3& point, LayerMask mask);

    void IgnoreLayerCollision(int a, int b, bool ignore);
    [[nodiscard]] bool LayersCollide(int a, int b) const;
    // How many times a collider's world placement has been worked out from its transform: a step
    // recomputes only colliders whose transform chain, centre or shape changed, so a step in which
    // nothing moved adds none.
    [[nodiscard]] uint64_t placementsComputed() const;
    // Whether the last step found the world at rest and skipped the simulation (see RestWatch).
    [[nodiscard]] bool atRest() const;
    [[nodiscard]] glm::vec3 gravity() const;
    void SetGravity(const glm::vec3& g);

private:
    void RefreshStructure();
    // Builds or rebuilds one collider's Bullet side when its shape or its body changed; true when
    // it did.
    bool RefreshShape(ColliderEntry& entry);
    void RefreshJoints();
    // Copies collider placements in; movingOnly skips colliders without a body (they cannot have
    // moved during a step). A full sync runs right after RefreshStructure and reuses its stamps.
    void SyncColliders(bool movingOnly = false);
    // Works out the collider's world placement and moves its Bullet object to it.
    void PlaceCollider(ColliderEntry& entry);
    void SyncBodiesIn();
    void DriveBodies(float dt);
    // Wakes a world at rest when a joint's spring or limits were changed.
    void WatchJoints();
    // The simulation proper: springs, Bullet's step, and the results written back.
    void Simulate(float dt);
    void ApplyJointSprings(float dt);
    void WriteBack();
    void ReadJoints();

    std::unique_ptr<PhysicsScene> scene;
};

}  // namespace eng

#pragma once
#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriggerTracker.h"

namespace eng {

struct ColliderEntry;
struct BodyEntry;

// What a Bullet object stands for; every object we hand to Bullet carries one as its user pointer.
struct ProxyOwner {
    ColliderEntry* collider = nullptr;  // a collider with an object of its own (static solid, trigger)
    BodyEntry* body = nullptr;          // the object of a rigid body (all its solid colliders)
};

// What a collider's Bullet shape was built from; a change rebuilds the shape.
struct ShapeKey {
    glm::vec4 dims{0.f};
    glm::vec3 scale{0.f};
    const void* meshData = nullptr;
    size_t meshSize = 0;
    bool operator==(const ShapeKey&) const = default;
};

struct ColliderEntry {
    Collider* collider = nullptr;
    const Transform* transform = nullptr;  // the collider's own, for as long as the collider lives
    Ref<Collider> ref;
    uint64_t serial = 0;
    Collider::Shape shape = Collider::Shape::Box;
    ShapeKey key;
    bool built = false;
    bool degenerate = false;
    bool warned = false;
    bool isTrigger = false;
    std::unique_ptr<btTriangleMesh> meshData;
    std::unique_ptr<btCollisionShape> shapeObject;
    std::unique_ptr<btCollisionObject> object;  // own object (static solid or trigger); none inside a body
    ProxyOwner owner;
    Rigidbody* attached = nullptr;  // nearest Rigidbody, as of the last structure refresh
    BodyEntry* body = nullptr;      // the body this solid collider is a part of
    ColliderGeometry geometry;      // world placement at the last sync
    bool synced = false;
    // The transform chain's stamp (see PoseStamp) when key.scale was read, and when geometry and
    // worldBounds were placed, with the local centre they were placed from: while these match,
    // nothing the placement is made of has changed and it is not recomputed.
    uint64_t keyStamp = 0;
    glm::vec3 keyCenter{0.f};  // the local centre read along with the key
    uint64_t syncStamp = 0;
    glm::vec3 syncedCenter{0.f};
    Bounds worldBounds;
};

struct BodyEntry {
    Rigidbody* rb = nullptr;
    Ref<Rigidbody> ref;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderEntry*> parts;
    ProxyOwner owner;
    bool dirty = true;
    bool kinematic = false;  // as built
    bool driven = false;     // moved by a MovePosition sweep this step
    bool targeted = false;   // a kinematic body sent to a MovePosition/MoveRotation target this step
    float builtMass = 0.f;
    bool builtGravity = true;
    int builtConstraints = 0;
    btVector3 inertia{0.f, 0.f, 0.f};
    glm::vec3 writtenPos{0.f};
    glm::quat writtenRot{1.f, 0.f, 0.f, 0.f};
};

struct JointEntry {
    HingeJoint* joint = nullptr;
    Ref<HingeJoint> ref;
    BodyEntry* body = nullptr;
    std::unique_ptr<btHingeConstraint> constraint;
    bool hasRest = false;
    glm::quat restRotation{1.f, 0.f, 0.f, 0.f};
    btTransform frameInA;
    btTransform restFrame;
    float bulletSign = 1.f;  // Bullet's hinge angle against our angle about +Y
    bool warned = false;
    // The joint's settings as the last step saw them: a change wakes a world at rest.
    bool sawSpring = false;
    JointSpring sawSpringValues;
    bool sawLimits = false;
    JointLimits sawLimitValues;
};

// Whether the world has come to rest: once every dynamic body has been still through enough
// simulated steps in a row, stepping changes nothing more, so steps skip the simulation until
// something wakes the world (a collider placed, added or changed, a body moved, pushed or driven
// by game code, a joint's settings, gravity or the layer matrix changed).
struct RestWatch {
    static constexpr int kStillStepsToRest = 25;  // half a second of fixed steps
    static constexpr float kStillSpeed = 0.01f;   // m/s, and rad/s for turning
    int stillSteps = 0;
    void Wake() { stillSteps = 0; }
    void Note(bool still) { stillSteps = still ? std::min(stillSteps + 1, kStillStepsToRest) : 0; }
    [[nodiscard]] bool AtRest() const { return stillSteps >= kStillStepsToRest; }
};

// Decides which Bullet object pairs the simulation considers: only pairs with something that moves,
// never triggers (they run their own contact tests), never layers told to ignore each other.
class OverlapFilter final : public btOverlapFilterCallback {
public:
    explicit OverlapFilter(const uint32_t* layerMatrix) : layers(layerMatrix) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;

private:
    const uint32_t* layers;
};

// Everything the physics world keeps: the Bullet world and our records of what is in it.
struct PhysicsScene {
    PhysicsScene();

    // Takes a body's Bullet object (and the hinges on it) out of the simulation until it is rebuilt.
    void ReleaseBody(BodyEntry& body);

    [[nodiscard]] bool LayersCollide(int a, int b) const { return (layerMatrix[a & 31] >> (b & 31)) & 1u; }
    [[nodiscard]] static int LayerOf(const ProxyOwner& owner);
    [[nodiscard]] static bool IsTrigger(const ProxyOwner& owner) {
        return owner.collider && owner.collider->isTrigger;
    }
    [[nodiscard]] static bool IsMovingBody(const ProxyOwner& owner) {
        return owner.body && !owner.body->kinematic;
    }

    uint32_t layerMatrix[32];
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    OverlapFilter filter{layerMatrix};
    std::vector<std::unique_ptr<ColliderEntry>> colliders;  // registration order
    std::unordered_map<const Collider*, ColliderEntry*> colliderIndex;
    // The colliders on a body, as of the last structure refresh (the only ones a step moves).
    std::vector<ColliderEntry*> movers;
    // The colliders the structure refresh found to need placing; the sync that follows places them.
    std::vector<ColliderEntry*> toPlace;
    std::vector<std::unique_ptr<BodyEntry>> bodies;
    std::unordered_map<const Rigidbody*, BodyEntry*> bodyIndex;
    std::vector<std::unique_ptr<JointEntry>> joints;
    TriggerTracker triggers;
    Bounds worldBounds = Bounds::Empty();  // round every placed collider, maybe larger
    bool boundsStale = true;                // colliders came or went: worldBounds is made again
    RestWatch resting;
    uint64_t nextSerial = 1;
    uint64_t placements = 0;  // collider placements worked out from transforms, ever
    bool structureDirty = true;
};

[[nodiscard]] inline btVector3 ToBt(const glm::vec3& v) { return btVector3(v.x, v.y, v.z); }
[[nodiscard]] inline glm::vec3 ToGlm(const btVector3& v) { return glm::vec3(v.x(), v.y(), v.z()); }
[[nodiscard]] inline btQuaternion ToBt(const glm::quat& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
[[nodiscard]] inline glm::quat ToGlm(const btQuaternion& q) { return glm::quat(q.w(), q.x(), q.y(), q.z()); }
[[nodiscard]] inline btTransform ToBt(const glm::vec3& p, const glm::quat& q) { return btTransform(ToBt(q), ToBt(p)); }

}  // namespace eng

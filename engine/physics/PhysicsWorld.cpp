/*
 * Keeps the records of colliders, bodies and joints that the components register, and runs the
 * fixed step over them. Adding only creates a record and sets structureDirty; the Bullet objects
 * are made at the next RefreshStructure, from Step or SyncTransforms. Removing takes the Bullet
 * objects out at once, because they point into records that are about to be freed. The world
 * itself sits in a per-App slot, which the phase hook looks up each time it fires and the shutdown
 * hook empties.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/EngineServices.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/ShapeBuilder.h"

namespace eng {
namespace {

// The current App's world, made with its first collider, body or joint.
struct PhysicsState {
    std::unique_ptr<PhysicsWorld> world;
};

}  // namespace

PhysicsScene::PhysicsScene() {
    std::fill(std::begin(layerMatrix), std::end(layerMatrix), 0xFFFFFFFFu);
    world.setGravity(btVector3(0.f, -9.81f, 0.f));
    world.setForceUpdateAllAabbs(false);
    // This callback takes the place of Bullet's own group and mask test, so the filter groups
    // given when objects are added do not decide pairs.
    world.getPairCache()->setOverlapFilterCallback(&filter);
}

// Joints go first because a constraint refers to the body. The compound is dropped as well, since
// it points at the parts' shapes; parts stays filled, and dirty makes the next refresh build from
// it.
void PhysicsScene::ReleaseBody(BodyEntry& b) {
    for (auto& j : joints)
        if (j->body == &b && j->constraint) {
            world.removeConstraint(j->constraint.get());
            j->constraint.reset();
        }
    if (b.body) world.removeRigidBody(b.body.get());
    b.body.reset();
    b.compound.reset();
    b.dirty = true;
}

int PhysicsScene::LayerOf(const ProxyOwner& owner) {
    if (owner.collider) return owner.collider->collider->gameObject().layer();
    if (owner.body) return owner.body->rb->gameObject().layer();
    return 0;
}

// Both layer words carry the same answer because IgnoreLayerCollision writes them in pairs, so one
// lookup is enough: layers 2 and 5 read bit 5 of word 2.
bool OverlapFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    const auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
    const auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
    const auto* a = static_cast<const ProxyOwner*>(o0->getUserPointer());
    const auto* b = static_cast<const ProxyOwner*>(o1->getUserPointer());
    if (!a || !b) return false;
    if (PhysicsScene::IsTrigger(*a) || PhysicsScene::IsTrigger(*b)) return false;
    if (!PhysicsScene::IsMovingBody(*a) && !PhysicsScene::IsMovingBody(*b)) return false;
    const int la = PhysicsScene::LayerOf(*a);
    const int lb = PhysicsScene::LayerOf(*b);
    return (layers[la & 31] >> (lb & 31)) & 1u;
}

PhysicsWorld::PhysicsWorld() : scene(std::make_unique<PhysicsScene>()) {}

// Everything leaves the Bullet world before any record is freed, and bodies are freed before
// colliders because their compounds point at shapes the collider records own.
PhysicsWorld::~PhysicsWorld() {
    btDiscreteDynamicsWorld& w = scene->world;
    for (auto& j : scene->joints)
        if (j->constraint) w.removeConstraint(j->constraint.get());
    for (auto& b : scene->bodies)
        if (b->body) w.removeRigidBody(b->body.get());
    for (auto& c : scene->colliders)
        if (c->object) w.removeCollisionObject(c->object.get());
    scene->joints.clear();
    scene->bodies.clear();
    scene->colliders.clear();
}

PhysicsWorld* PhysicsWorld::ForCurrentApp() {
    if (PhysicsWorld* existing = Existing()) return existing;
    FrameHooks* hooks = FrameHooks::ForCurrentApp();
    if (!hooks) return nullptr;
    EngineServices& services = EngineServices::Current();
    std::unique_ptr<PhysicsWorld>& world = services.Get<PhysicsState>().world;
    world = std::make_unique<PhysicsWorld>();
    // The hook captures the services rather than the world, so it finds an empty slot and does
    // nothing once the world is released.
    hooks->AddPhaseHook(FramePhase::PhysicsStep, [&services] {
        if (PhysicsWorld* w = services.Get<PhysicsState>().world.get()) w->Step(Time::fixedDeltaTime());
    });
    hooks->AddShutdownHook([&services] {
        // Out of its slot first, so colliders that go during the release find no world.
        std::unique_ptr<PhysicsWorld> dying = std::move(services.Get<PhysicsState>().world);
    });
    return world.get();
}

PhysicsWorld* PhysicsWorld::Existing() {
    EngineServices* services = EngineServices::CurrentAppOrNull();
    return services ? services->Get<PhysicsState>().world.get() : nullptr;
}

void PhysicsWorld::AddCollider(Collider& collider) {
    if (scene->colliderIndex.count(&collider)) return;
    auto entry = std::make_unique<ColliderEntry>();
    entry->collider = &collider;
    entry->transform = &collider.transform();
    entry->shape = collider.shape();
    entry->ref = Ref<Collider>(collider);
    entry->serial = scene->nextSerial++;
    collider.serial = entry->serial;
    // Bullet's user pointer will be the address of this owner, which holds still because the entry
    // lives on the heap and only its unique_ptr moves when the vector grows.
    entry->owner.collider = entry.get();
    scene->colliderIndex[&collider] = entry.get();
    scene->colliders.push_back(std::move(entry));
    scene->structureDirty = true;
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    auto it = scene->colliderIndex.find(&collider);
    if (it == scene->colliderIndex.end()) return;
    ColliderEntry* e = it->second;
    if (e->object) scene->world.removeCollisionObject(e->object.get());
    if (e->body) {
        std::erase(e->body->parts, e);
        // The compound still holds this collider's shape, so the whole body is released and later
        // rebuilt from the remaining parts.
        scene->ReleaseBody(*e->body);
    }
    // Copied now because the entry is gone by the time the trigger exits are raised.
    const uint64_t serial = e->serial;
    scene->colliderIndex.erase(it);
    std::erase(scene->movers, e);
    std::erase(scene->toPlace, e);
    std::erase_if(scene->colliders, [e](const auto& p) { return p.get() == e; });
    scene->structureDirty = true;
    // Last: the exits may run game code that changes the world again.
    scene->triggers.Drop(serial);
}

void PhysicsWorld::AddBody(Rigidbody& body) {
    if (scene->bodyIndex.count(&body)) return;
    auto entry = std::make_unique<BodyEntry>();
    entry->rb = &body;
    entry->ref = Ref<Rigidbody>(body);
    entry->owner.body = entry.get();
    scene->bodyIndex[&body] = entry.get();
    scene->bodies.push_back(std::move(entry));
    scene->structureDirty = true;
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
    auto it = scene->bodyIndex.find(&body);
    if (it == scene->bodyIndex.end()) return;
    BodyEntry* b = it->second;
    scene->ReleaseBody(*b);
    for (auto& j : scene->joints)
        if (j->body == b) j->body = nullptr;
    // The colliders outlive the body; the next refresh finds them another body or gives them
    // objects of their own.
    for (ColliderEntry* part : b->parts) part->body = nullptr;
    scene->bodyIndex.erase(it);
    std::erase_if(scene->bodies, [b](const auto& p) { return p.get() == b; });
    scene->structureDirty = true;
}

void PhysicsWorld::AddJoint(HingeJoint& joint) {
    for (auto& j : scene->joints)
        if (j->joint == &joint) return;
    auto entry = std::make_unique<JointEntry>();
    entry->joint = &joint;
    entry->ref = Ref<HingeJoint>(joint);
    scene->joints.push_back(std::move(entry));
    scene->structureDirty = true;
}

void PhysicsWorld::RemoveJoint(HingeJoint& joint) {
    for (auto& j : scene->joints)
        if (j->joint == &joint && j->constraint) scene->world.removeConstraint(j->constraint.get());
    std::erase_if(scene->joints, [&joint](const auto& j) { return j->joint == &joint; });
}

// Structure comes first so that the syncs work on built objects, and targets are driven after
// transforms are copied in so that the targets win. Triggers are updated even at rest. A zero,
// negative or NaN dt does nothing.
void PhysicsWorld::Step(float dt) {
    if (!(dt > 0.f)) return;
    RefreshStructure();
    SyncColliders();
    SyncBodiesIn();
    DriveBodies(dt);
    WatchJoints();
    if (!scene->resting.AtRest()) Simulate(dt);
    scene->triggers.Update(*scene);
}

void PhysicsWorld::Simulate(float dt) {
    ApplyJointSprings(dt);
    // With zero substeps allowed, Bullet advances by exactly dt once instead of collecting time
    // and interpolating.
    scene->world.stepSimulation(dt, 0, dt);
    WriteBack();
    ReadJoints();
    SyncColliders(true);
}

uint64_t PhysicsWorld::placementsComputed() const { return scene->placements; }

bool PhysicsWorld::atRest() const { return scene->resting.AtRest(); }

void PhysicsWorld::SyncTransforms() {
    RefreshStructure();
    SyncColliders();
    SyncBodiesIn();
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Log::Error("Layer numbers must be in [0, 31], got {} and {}", a, b);
        return;
    }
    // Each pair is stored twice: for a = 2 and b = 5, ba is 32 and goes in row 2, bb is 4 and goes
    // in row 5.
    const uint32_t ba = 1u << b, bb = 1u << a;
    scene->layerMatrix[a] = ignore ? (scene->layerMatrix[a] & ~ba) : (scene->layerMatrix[a] | ba);
    scene->layerMatrix[b] = ignore ? (scene->layerMatrix[b] & ~bb) : (scene->layerMatrix[b] | bb);
    scene->resting.Wake();
}

bool PhysicsWorld::LayersCollide(int a, int b) const { return scene->LayersCollide(a, b); }

glm::vec3 PhysicsWorld::gravity() const { return ToGlm(scene->world.getGravity()); }

void PhysicsWorld::SetGravity(const glm::vec3& g) {
    scene->world.setGravity(ToBt(g));
    for (auto& b : scene->bodies)
        if (b->body && b->rb->useGravity) b->body->setGravity(ToBt(g));
    scene->resting.Wake();
}

}  // namespace eng

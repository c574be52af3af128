/*
 * Carries state between game transforms and Bullet, in both directions. Going in, RefreshStructure
 * rebuilds shapes, bodies and joints whose inputs changed and lists the colliders to place,
 * SyncColliders places them, SyncBodiesIn copies moved poses, velocities and forces, and
 * DriveBodies applies move targets. Coming out, WriteBack stores simulated poses and ReadJoints
 * the hinge readings. Transform stamps keep unchanged colliders out of the work, and the pose last
 * written to each body tells a move by game code from the simulation's own result.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeBuilder.h"

namespace eng {
namespace {

bool SameTransform(const btTransform& a, const btTransform& b) {
    return (a.getOrigin() - b.getOrigin()).length2() < 1e-12f &&
           std::fabs(a.getRotation().dot(b.getRotation())) > 1.f - 1e-7f;
}

bool SamePose(const glm::vec3& a, const glm::quat& qa, const glm::vec3& b, const glm::quat& qb) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d) < 1e-12f && std::fabs(glm::dot(qa, qb)) > 1.f - 1e-7f;
}

// Folds a transform's parent chain and each link's change count into one number: equal stamps
// mean the same world placement, found without any matrix work.
uint64_t PoseStamp(const Transform& t) {
    uint64_t h = 1469598103934665603ull;
    for (const Transform* link = &t; link; link = link->parent()) {
        // The address catches a change of parent and the count a change of the link itself;
        // multiplying after each XOR makes the order of the links count too.
        h = (h ^ reinterpret_cast<uintptr_t>(link)) * 1099511628211ull;
        h = (h ^ link->changeCount()) * 1099511628211ull;
    }
    return h;
}

// Whether the collider's world placement must be worked out again from its transform chain's
// `stamp`; notes what it will be made from.
bool NeedsPlacing(PhysicsScene& s, ColliderEntry& e, uint64_t stamp, const glm::vec3& center) {
    if (e.synced && stamp == e.syncStamp && center == e.syncedCenter) return false;
    // Stored before the placement is done, so a caller that gets true must go on to place the
    // collider, or the change is lost.
    e.syncStamp = stamp;
    e.syncedCenter = center;
    ++s.placements;
    return true;
}

// The colliders a step can move (those on a body), which are all the sync after a step looks at.
void ListMovers(PhysicsScene& s) {
    s.movers.clear();
    for (auto& e : s.colliders)
        if (e->attached && e->shapeObject) s.movers.push_back(e.get());
}

btTransform PoseOf(const ColliderGeometry& g) { return ToBt(g.center, g.rotation); }

btTransform BodyPose(const Rigidbody& rb) { return ToBt(rb.transform().position(), rb.transform().rotation()); }

bool IsStill(const Rigidbody& rb) {
    constexpr float limit = RestWatch::kStillSpeed * RestWatch::kStillSpeed;
    const glm::vec3 v = rb.velocity(), w = rb.angularVelocity();
    return glm::dot(v, v) < limit && glm::dot(w, w) < limit;
}

// The spring's torque about the world up axis over a step of `dt`, worked out from the turning
// speed at the end of the step rather than at its start: a stiff spring or a strong damper on a
// light leaf would otherwise overshoot further every step and fling the leaf round ever faster.
float SpringTorque(const JointSpring& spring, float error, const btRigidBody& body, float dt) {
    // The Y element of row 1 is how readily the body turns about world up. At zero no torque can
    // turn it, and the division below would fail.
    const float inverseInertia = body.getInvInertiaTensorWorld().getRow(1).y();
    const float speed = body.getAngularVelocity().y();
    if (!(inverseInertia > 0.f)) return 0.f;
    const float k = spring.spring * dt * inverseInertia;
    const float c = spring.damper * dt * inverseInertia;
    // Solves next = speed + k * (error - next * dt) - c * next for next. With spring 10000, damper
    // 0, dt 0.02, inverse inertia 1, speed 0 and error 0.5, k is 200 and next is 100 / 5 = 20, a
    // move of 0.4 towards the target. The torque taken from the starting state would give speed
    // 100 and a move of 2, far past it.
    const float next = (speed + k * error) / (1.f + c + k * dt);
    return (next - speed) / (dt * inverseInertia);
}

// Yaw of `rotation` against `rest`, about the world up axis, in (-pi, pi].
float YawFrom(const glm::quat& rest, const glm::quat& rotation) {
    glm::quat rel = rotation * glm::inverse(rest);
    if (rel.w < 0.f) rel = -rel;
    // Y and w alone give the twist about the up axis, so any tilt in the rotation is left out.
    return 2.f * std::atan2(rel.y, rel.w);
}

void CreateStandalone(PhysicsScene& scene, ColliderEntry& e) {
    e.object = std::make_unique<btCollisionObject>();
    e.object->setCollisionShape(e.shapeObject.get());
    e.object->setUserPointer(&e.owner);
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (e.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    e.object->setCollisionFlags(flags);
    // The pose is set before the object is added so that its broadphase box starts in the right
    // place.
    e.object->setWorldTransform(PoseOf(e.collider->WorldGeometry()));
    scene.world.addCollisionObject(e.object.get(), btBroadphaseProxy::StaticFilter, btBroadphaseProxy::AllFilter);
    // Asleep, Bullet leaves its box alone each step; we update it ourselves when the object moves.
    e.object->forceActivationState(ISLAND_SLEEPING);
}

void ApplyBodySettings(btRigidBody& body, const Rigidbody& rb, const btVector3& gravity) {
    const int c = rb.constraints;
    body.setLinearFactor(btVector3((c & Rigidbody::FreezePositionX) ? 0.f : 1.f,
                                   (c & Rigidbody::FreezePositionY) ? 0.f : 1.f,
                                   (c & Rigidbody::FreezePositionZ) ? 0.f : 1.f));
    body.setAngularFactor(btVector3((c & Rigidbody::FreezeRotationX) ? 0.f : 1.f,
                                    (c & Rigidbody::FreezeRotationY) ? 0.f : 1.f,
                                    (c & Rigidbody::FreezeRotationZ) ? 0.f : 1.f));
    // Maps drag from zero upwards onto Bullet's 0 to 1 range: 1 becomes 0.5, 3 becomes 0.75, and a
    // negative drag ends as 0. Bullet keeps 1 - damping of the speed each second, which here is 1
    // / (1 + drag).
    const auto damping = [](float drag) { return std::clamp(drag / (1.f + std::max(drag, 0.f)), 0.f, 1.f); };
    body.setDamping(damping(rb.drag), damping(rb.angularDrag));
    if (rb.useGravity) {
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(gravity);
    } else {
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0.f, 0.f, 0.f));
    }
}

void RebuildBody(PhysicsScene& scene, BodyEntry& b) {
    scene.ReleaseBody(b);
    b.dirty = false;
    const Rigidbody& rb = *b.rb;
    b.kinematic = rb.isKinematic;
    b.builtMass = rb.mass;
    b.builtGravity = rb.useGravity;
    b.builtConstraints = rb.constraints;
    // A body without solid colliders gets no Bullet object; its record stays, and DriveBodies then
    // sends move targets straight to the transform.
    if (b.parts.empty()) return;
    // Serial order makes the build independent of the order in which parts were attached. The
    // child index in the compound then equals the index in parts, which PlaceCollider relies on.
    std::sort(b.parts.begin(), b.parts.end(), [](auto* x, auto* y) { return x->serial < y->serial; });
    const btTransform pose = BodyPose(rb);
    b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.parts.size()));
    float smallest = 1e30f;
    for (ColliderEntry* part : b.parts) {
        const ColliderGeometry g = part->collider->WorldGeometry();
        b.compound->addChildShape(pose.inverse() * PoseOf(g), part->shapeObject.get());
        btVector3 mn, mx;
        part->shapeObject->getAabb(btTransform::getIdentity(), mn, mx);
        const btVector3 size = mx - mn;
        smallest = std::min({smallest, size.x(), size.y(), size.z()});
    }
    // Mass 0 is how Bullet marks a body that forces cannot move. A dynamic body with a mass of
    // zero or less is built with 1 so that it does not turn static.
    const float mass = b.kinematic ? 0.f : (rb.mass > 0.f ? rb.mass : 1.f);
    b.inertia = btVector3(0.f, 0.f, 0.f);
    if (!b.kinematic) b.compound->calculateLocalInertia(mass, b.inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, b.compound.get(), b.inertia);
    info.m_startWorldTransform = pose;
    info.m_friction = 0.6f;
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserPointer(&b.owner);
    if (b.kinematic) b.body->setCollisionFlags(b.body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    // Bullet must not put single bodies to sleep here; RestWatch decides rest for the whole world.
    b.body->setActivationState(DISABLE_DEACTIVATION);
    scene.world.addRigidBody(b.body.get());
    // Adding a body gives it the world's gravity, so the settings come after it, where they can
    // take gravity away again.
    ApplyBodySettings(*b.body, rb, scene.world.getGravity());
    if (!b.kinematic) {
        b.body->setLinearVelocity(ToBt(rb.velocity()));
        b.body->setAngularVelocity(ToBt(rb.angularVelocity()));
        // Free flight (thrown, falling) still checks for walls between steps.
        b.body->setCcdMotionThreshold(smallest * 0.25f);
        // If the thinnest side is 0.2, a step longer than 0.05 starts the check, with a swept
        // sphere of radius 0.04.
        b.body->setCcdSweptSphereRadius(smallest * 0.2f);
    }
    b.writtenPos = rb.transform().position();
    b.writtenRot = rb.transform().rotation();
}

}  // namespace

void PhysicsWorld::RefreshStructure() {
    PhysicsScene& s = *scene;
    bool rebuilt = s.structureDirty;
    s.toPlace.clear();
    for (auto& owned : s.colliders) {
        ColliderEntry& e = *owned;
        // The call stands on the right of |= so that it runs for every collider; a
        // short-circuiting || would skip the rest after the first change.
        rebuilt |= RefreshShape(e);
        // The one pass over every collider in a step: what must be placed again is noted here, so
        // a step in which nothing moved touches no collider twice.
        if (e.shapeObject && NeedsPlacing(s, e, e.keyStamp, e.keyCenter)) s.toPlace.push_back(&e);
    }
    for (auto& b : s.bodies) {
        const Rigidbody& rb = *b->rb;
        if (rb.isKinematic != b->kinematic || rb.mass != b->builtMass || rb.useGravity != b->builtGravity ||
            rb.constraints != b->builtConstraints)
            b->dirty = true;
        if (!b->dirty) continue;
        RebuildBody(s, *b);
        rebuilt = true;
    }
    // Cleared only after the collider loop, since RefreshShape reads it to decide whether
    // attachments are looked at again.
    s.structureDirty = false;
    if (rebuilt) {
        ListMovers(s);
        s.boundsStale = true;
        s.resting.Wake();
    }
    RefreshJoints();
}

bool PhysicsWorld::RefreshShape(ColliderEntry& e) {
    PhysicsScene& s = *scene;
    // Scale is the costly part of the key: read it again only when the transform chain changed.
    const uint64_t stamp = PoseStamp(*e.transform);
    const bool sameChain = e.built && stamp == e.keyStamp;
    e.keyStamp = stamp;
    e.keyCenter = ShapeBuilder::LocalCenter(e);
    const ShapeKey key = ShapeBuilder::KeyOf(e, sameChain ? e.key.scale : e.transform->lossyScale());
    const bool reshape = !e.built || !(key == e.key);
    if (!s.structureDirty && !reshape) return false;
    Rigidbody* attached = e.collider->attachedRigidbody();
    auto bodyIt = attached ? s.bodyIndex.find(attached) : s.bodyIndex.end();
    e.attached = bodyIt != s.bodyIndex.end() ? attached : nullptr;
    BodyEntry* desired = (!e.collider->isTrigger && e.attached) ? bodyIt->second : nullptr;
    // A part is in place when it is in the wanted body; a standalone collider when it has its
    // object, or has no shape to make one from.
    const bool placed = desired ? e.body == desired : (e.object != nullptr || !e.shapeObject);
    if (placed && !reshape) return false;
    if (e.body) {
        std::erase(e.body->parts, &e);
        // Releasing the body drops the compound that points at the old shape before Build replaces
        // it, and marks the body dirty for the body loop that follows.
        s.ReleaseBody(*e.body);
        e.body = nullptr;
    }
    if (e.object) s.world.removeCollisionObject(e.object.get());
    e.object.reset();
    e.key = key;
    e.built = true;
    // The stamp may be unchanged although the shape is new; this forces a fresh placement and
    // fresh world bounds.
    e.synced = false;
    ShapeBuilder::Build(e, desired != nullptr);
    if (!e.shapeObject) return true;
    if (desired) {
        desired->parts.push_back(&e);
        desired->dirty = true;
        e.body = desired;
    } else {
        CreateStandalone(s, e);
    }
    return true;
}

void PhysicsWorld::RefreshJoints() {
    PhysicsScene& s = *scene;
    for (auto& j : s.joints) {
        // A constraint lasts until its body is released, so a joint is built again only after
        // that.
        if (j->constraint) continue;
        Rigidbody* rb = j->joint->GetComponent<Rigidbody>();
        auto it = rb ? s.bodyIndex.find(rb) : s.bodyIndex.end();
        BodyEntry* b = it != s.bodyIndex.end() ? it->second : nullptr;
        if (!b || !b->body || b->kinematic) {
            if (!j->warned)
                Log::Warning("HingeJoint on '{}' needs a dynamic Rigidbody with a collider on the same object",
                             j->joint->gameObject().name());
            j->warned = true;
            continue;
        }
        j->warned = false;
        j->body = b;
        const Transform& t = rb->transform();
        // The rest pose is taken once and kept through rebuilds, so a leaf that stands open when
        // its body is rebuilt still measures its angle from where it first stood.
        if (!j->hasRest) {
            j->restRotation = t.rotation();
            const btVector3 axisLocal = ToBt(glm::inverse(t.rotation()) * glm::vec3(0.f, 1.f, 0.f));
            // Bullet's hinge turns about the frame's Z axis, so the frame is rotated to lay Z
            // along the world up axis as seen from the body.
            const btQuaternion turn = shortestArcQuat(btVector3(0.f, 0.f, 1.f), axisLocal.normalized());
            j->frameInA = btTransform(turn, ToBt(j->joint->anchor * t.lossyScale()));
            j->restFrame = BodyPose(*rb) * j->frameInA;
            j->hasRest = true;
        }
        // The other side is Bullet's fixed body, so restFrame acts as a frame in world space.
        j->constraint = std::make_unique<btHingeConstraint>(*b->body, btTypedConstraint::getFixedBody(), j->frameInA,
                                                            j->restFrame, false);
        // Bullet measures the hinge angle with its own sign; find it by turning the rest pose a little.
        const btTransform restBody = j->restFrame * j->frameInA.inverse();
        const btVector3 pivot = j->restFrame.getOrigin();
        const btQuaternion yaw(btVector3(0.f, 1.f, 0.f), 0.3f);
        // Turns the rest pose by 0.3 radians about the pivot, position included; a negative
        // reading means Bullet counts the other way.
        btTransform turned(yaw * restBody.getRotation(), pivot + quatRotate(yaw, restBody.getOrigin() - pivot));
        j->bulletSign = j->constraint->getHingeAngle(turned, btTransform::getIdentity()) >= 0.f ? 1.f : -1.f;
        s.world.addConstraint(j->constraint.get(), true);
    }
}

void PhysicsWorld::SyncColliders(bool movingOnly) {
    PhysicsScene& s = *scene;
    if (movingOnly) {
        for (ColliderEntry* e : s.movers)
            if (NeedsPlacing(s, *e, PoseStamp(*e->transform), ShapeBuilder::LocalCenter(*e))) PlaceCollider(*e);
        return;
    }
    for (ColliderEntry* e : s.toPlace) PlaceCollider(*e);
    if (!s.toPlace.empty()) s.resting.Wake();
    s.toPlace.clear();
    if (!s.boundsStale) return;
    // Colliders came or went: the box round them all is made again. Between such changes it only
    // grows with what is placed, which keeps it round every collider.
    s.worldBounds = Bounds::Empty();
    for (auto& e : s.colliders)
        if (e->shapeObject && e->synced) s.worldBounds.Encapsulate(e->worldBounds);
    s.boundsStale = false;
}

void PhysicsWorld::PlaceCollider(ColliderEntry& e) {
    PhysicsScene& s = *scene;
    const ColliderGeometry g = e.collider->WorldGeometry();
    const bool moved = !SamePose(g.center, g.rotation, e.geometry.center, e.geometry.rotation) || !e.synced;
    e.geometry = g;
    e.synced = true;
    e.worldBounds = e.shape == Collider::Shape::Mesh ? e.collider->bounds() : Collider::GeometryBounds(e.shape, g);
    s.worldBounds.Encapsulate(e.worldBounds);
    if (!moved) return;
    const btTransform pose = PoseOf(g);
    if (e.object) {
        e.object->setWorldTransform(pose);
        s.world.updateSingleAabb(e.object.get());
    } else if (e.body && e.body->compound && &e.collider->gameObject() != &e.body->rb->gameObject()) {
        // A collider on a child of the body may move against it (animation): follow it.
        const auto& parts = e.body->parts;
        const int index = static_cast<int>(std::find(parts.begin(), parts.end(), &e) - parts.begin());
        const btTransform rel = BodyPose(*e.body->rb).inverse() * pose;
        if (index < e.body->compound->getNumChildShapes() &&
            !SameTransform(rel, e.body->compound->getChildTransform(index)))
            e.body->compound->updateChildTransform(index, rel, true);
    }
}

void PhysicsWorld::SyncBodiesIn() {
    PhysicsScene& s = *scene;
    for (auto& b : s.bodies) {
        Rigidbody& rb = *b->rb;
        // A body without a Bullet object is skipped before its velocity and force are cleared, so
        // both wait until it has one.
        if (!b->body) continue;
        const glm::vec3 pos = rb.transform().position();
        const glm::quat rot = rb.transform().rotation();
        if (!SamePose(pos, rot, b->writtenPos, b->writtenRot)) {
            // Moved by game code: dynamic bodies jump there, kinematic ones travel (and push).
            b->body->setWorldTransform(ToBt(pos, rot));
            // Left alone for kinematic bodies: Bullet works out their speed from the gap between
            // this transform and the world transform, so setting it would take away the push.
            if (!b->kinematic) b->body->setInterpolationWorldTransform(ToBt(pos, rot));
            s.world.updateSingleAabb(b->body.get());
            b->writtenPos = pos;
            b->writtenRot = rot;
            s.resting.Wake();
        }
        if (rb.velocityDirty && !b->kinematic) {
            b->body->setLinearVelocity(ToBt(rb.linearVelocity));
            b->body->setAngularVelocity(ToBt(rb.spin));
            s.resting.Wake();
        }
        rb.velocityDirty = false;
        if (glm::dot(rb.pendingForce, rb.pendingForce) > 0.f && !b->kinematic) {
            b->body->applyCentralForce(ToBt(rb.pendingForce));
            s.resting.Wake();
        }
        // Cleared for kinematic bodies too, so a force given meanwhile does not burst out when the
        // body turns dynamic.
        rb.pendingForce = glm::vec3(0.f);
    }
}

void PhysicsWorld::DriveBodies(float dt) {
    PhysicsScene& s = *scene;
    for (auto& b : s.bodies) {
        Rigidbody& rb = *b->rb;
        b->driven = b->targeted = false;
        if (!rb.targetPosition && !rb.targetRotation) continue;
        const glm::vec3 target = rb.targetPosition.value_or(rb.transform().position());
        const glm::quat turn = rb.targetRotation.value_or(rb.transform().rotation());
        rb.targetPosition.reset();
        rb.targetRotation.reset();
        // WriteBack must run after this, as it undoes the temporary kinematic state set below, and
        // it runs only when the world is awake.
        s.resting.Wake();
        if (!b->body) {
            rb.transform().SetPositionAndRotation(target, turn);
            continue;
        }
        const glm::vec3 from = ToGlm(b->body->getWorldTransform().getOrigin());
        glm::vec3 to = target;
        if (b->kinematic) {
            b->targeted = true;
        } else {
            const CharacterMover::Result moved = CharacterMover::Move(s, *b, from, turn, target, dt);
            to = moved.position;
            rb.blocked = moved.blocked;
            // Hold the body where the sweep left it while the rest is simulated; as a moving
            // kinematic body it still shoves what it touches.
            b->driven = true;
            b->body->setCollisionFlags(b->body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            b->body->setMassProps(0.f, btVector3(0.f, 0.f, 0.f));
        }
        b->body->setWorldTransform(ToBt(to, turn));
        s.world.updateSingleAabb(b->body.get());
    }
}

void PhysicsWorld::WatchJoints() {
    for (auto& j : scene->joints) {
        const HingeJoint& h = *j->joint;
        const bool same = h.useSpring == j->sawSpring && h.useLimits == j->sawLimits &&
                          h.spring.spring == j->sawSpringValues.spring &&
                          h.spring.damper == j->sawSpringValues.damper &&
                          h.spring.targetPosition == j->sawSpringValues.targetPosition &&
                          h.limits.min == j->sawLimitValues.min && h.limits.max == j->sawLimitValues.max;
        if (same) continue;
        j->sawSpring = h.useSpring;
        j->sawSpringValues = h.spring;
        j->sawLimits = h.useLimits;
        j->sawLimitValues = h.limits;
        scene->resting.Wake();
    }
}

void PhysicsWorld::ApplyJointSprings(float dt) {
    for (auto& j : scene->joints) {
        if (!j->constraint || !j->body || !j->body->body) continue;
        const HingeJoint& h = *j->joint;
        if (h.useLimits) {
            const float lo = glm::radians(std::min(h.limits.min, h.limits.max));
            const float hi = glm::radians(std::max(h.limits.min, h.limits.max));
            // If Bullet counts the other way, the range is mirrored: -90 to 30 becomes -30 to 90.
            if (j->bulletSign > 0.f) j->constraint->setLimit(lo, hi);
            else j->constraint->setLimit(-hi, -lo);
        } else {
            // Bullet treats a lower limit above the upper one as no limit.
            j->constraint->setLimit(1.f, -1.f);
        }
        if (!h.useSpring) continue;
        btRigidBody& body = *j->body->body;
        const float angle = YawFrom(j->restRotation, ToGlm(body.getWorldTransform().getRotation()));
        float error = glm::radians(h.spring.targetPosition) - angle;
        // Takes the short way round: a target of 170 degrees with the leaf at -170 gives 340,
        // which becomes -20.
        error = std::remainder(error, 2.f * glm::pi<float>());
        body.applyTorque(btVector3(0.f, SpringTorque(h.spring, error, body, dt), 0.f));
    }
}

// Also tells the rest watch whether any dynamic body is still moving.
void PhysicsWorld::WriteBack() {
    bool still = true;
    for (auto& b : scene->bodies) {
        if (!b->body) continue;
        Rigidbody& rb = *b->rb;
        if (b->driven) {
            b->body->setCollisionFlags(b->body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
            // Mass returns before the settings because Bullet turns gravity into a force using it;
            // the inertia is the one worked out when the body was built.
            b->body->setMassProps(rb.mass > 0.f ? rb.mass : 1.f, b->inertia);
            // The sweep's kinematic motion must not turn into momentum, so the component's own
            // velocity is put back.
            b->body->setLinearVelocity(ToBt(rb.linearVelocity));
            b->body->setAngularVelocity(ToBt(rb.spin));
            ApplyBodySettings(*b->body, rb, scene->world.getGravity());
        }
        if (b->kinematic && !b->targeted) continue;
        const btTransform& t = b->body->getWorldTransform();
        rb.transform().SetPositionAndRotation(ToGlm(t.getOrigin()), ToGlm(t.getRotation()));
        // Read back from the transform, not from Bullet, so that rounding through the parent chain
        // is not taken for a move in SyncBodiesIn.
        b->writtenPos = rb.transform().position();
        b->writtenRot = rb.transform().rotation();
        if (!b->kinematic && !b->driven) {
            rb.linearVelocity = ToGlm(b->body->getLinearVelocity());
            rb.spin = ToGlm(b->body->getAngularVelocity());
            still = still && IsStill(rb);
        }
    }
    scene->resting.Note(still);
}

void PhysicsWorld::ReadJoints() {
    for (auto& j : scene->joints) {
        if (!j->constraint || !j->body || !j->body->body) continue;
        const btRigidBody& body = *j->body->body;
        // Measured as in ApplyJointSprings, about world up from the rest pose, so it needs no
        // bulletSign.
        j->joint->currentAngle = glm::degrees(YawFrom(j->restRotation, ToGlm(body.getWorldTransform().getRotation())));
        j->joint->currentSpeed = glm::degrees(body.getAngularVelocity().y());
    }
}

}  // namespace eng

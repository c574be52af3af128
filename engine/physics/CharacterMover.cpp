/*
 * Walks a body towards a target by sweeping its shapes, stopping short of what they hit and
 * sliding the rest of the move along it. Each round of Move runs Sweep for the nearest hit, hands
 * the blocked part of the move to Push, and carries on with what is left. Depenetrate then
 * corrects the final position. Sweeps and overlap tests share one rule, SolidForMover, for what
 * counts as an obstacle. Nothing here writes the mover's own transform: the caller gets the
 * position back.
 */
#include "engine/physics/CharacterMover.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsScene.h"

namespace eng {
namespace {

constexpr float kSkin = 0.005f;       // gap kept to surfaces after a stop
constexpr float kGrazing = 0.02f;     // hits this close to parallel with the move do not block it
constexpr float kPenetrationSlop = 0.002f;
constexpr int kSlideIterations = 4;

// An obstacle is an object with an owner record that is not the mover itself, not a trigger, and
// on a layer that collides with the mover's. Skipping the own body matters because the swept
// shapes start inside it.
bool SolidForMover(const PhysicsScene& scene, const BodyEntry& self, const btCollisionObject* obj) {
    const auto* owner = static_cast<const ProxyOwner*>(obj->getUserPointer());
    if (!owner || owner->body == &self || PhysicsScene::IsTrigger(*owner)) return false;
    return scene.LayersCollide(self.rb->gameObject().layer(), PhysicsScene::LayerOf(*owner));
}

// Keeps the nearest hit that really opposes the motion; the base class stores its fraction, point
// and world normal.
class SweepCallback final : public btCollisionWorld::ClosestConvexResultCallback {
public:
    SweepCallback(const PhysicsScene& s, const BodyEntry& b, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), scene(s), self(b), motion((to - from).normalized()) {}

    // Replaces Bullet's group and mask test, so the layer matrix alone decides which layers block.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return SolidForMover(scene, self, static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }

    // Returning the closest fraction unchanged discards a hit and lets the sweep go on to others.
    // With kGrazing at 0.02, a surface within about 1.1 degrees of parallel to the move is
    // discarded, which lets a body slide along a wall it already touches.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                               : r.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                     r.m_hitNormalLocal;
        // Sliding along a surface we already touch, or moving away from it, is not blocked by it.
        if (n.dot(motion) > -kGrazing) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
    }

private:
    const PhysicsScene& scene;
    const BodyEntry& self;
    btVector3 motion;
};

// Adds up the push needed to bring the probe out of the solids it overlaps.
class PenetrationCallback final : public btCollisionWorld::ContactResultCallback {
public:
    PenetrationCallback(const PhysicsScene& s, const BodyEntry& b, const btCollisionObject* probe)
        : scene(s), self(b), probeObject(probe) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return SolidForMover(scene, self, static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet reports overlap as a negative distance, so depth is positive only when the shapes
        // intersect.
        const float depth = -cp.getDistance();
        if (depth <= kPenetrationSlop) return 0.f;
        // The normal lies on the second object and points at the first.
        const bool probeFirst = w0->getCollisionObject() == probeObject;
        const glm::vec3 n = ToGlm(cp.m_normalWorldOnB) * (probeFirst ? 1.f : -1.f);
        // Half the slop is left in place: a depth of 0.01 gives a push of 0.009 and leaves 0.001,
        // which is under the slop, so the next pass ignores that contact instead of jittering.
        push += n * (depth - kPenetrationSlop * 0.5f);
        return 0.f;
    }

    glm::vec3 push{0.f};

private:
    const PhysicsScene& scene;
    const BodyEntry& self;
    const btCollisionObject* probeObject;
};

}  // namespace

// Runs up to kSlideIterations sweep and slide rounds; whatever is still left after the last one is
// dropped. blocked stays true once anything was hit, even if the slide then uses up the rest of
// the move.
CharacterMover::Result CharacterMover::Move(PhysicsScene& scene, BodyEntry& body, const glm::vec3& from,
                                            const glm::quat& rotation, const glm::vec3& target, float dt) {
    Result result;
    glm::vec3 pos = from;
    glm::vec3 remaining = target - from;
    for (int i = 0; i < kSlideIterations; ++i) {
        const float length = glm::length(remaining);
        // Written negated so that a NaN length also ends the loop, before the division below.
        if (!(length > 1e-6f)) break;
        const Hit hit = Sweep(scene, body, pos, rotation, pos + remaining);
        if (!hit.found) {
            pos += remaining;
            break;
        }
        result.blocked = true;
        const glm::vec3 dir = remaining / length;
        // A hit at half of a move of length 1 gives a travel of 0.495. A hit closer than the skin
        // gives 0, so the body is never moved backwards here.
        const float travel = std::max(0.f, hit.fraction * length - kSkin);
        pos += dir * travel;
        const glm::vec3 left = remaining - dir * travel;
        // The part of the rest that runs into the surface. With left (0.5, 0, 0.5) and normal (-1,
        // 0, 0), into is (0.5, 0, 0) and the slide goes on with (0, 0, 0.5).
        const glm::vec3 into = hit.normal * glm::dot(left, hit.normal);
        Push(hit, into, dt);
        remaining = left - into;
    }
    // Runs for a zero move as well, so a body standing still is pushed out of something that moved
    // into it.
    result.position = Depenetrate(scene, body, pos, rotation);
    return result;
}

// Sweeps each convex child separately and keeps the nearest hit. The rotation is the same at both
// ends, so all children travel the same distance and their fractions can be compared directly.
CharacterMover::Hit CharacterMover::Sweep(PhysicsScene& scene, BodyEntry& body, const glm::vec3& from,
                                          const glm::quat& rotation, const glm::vec3& to) {
    Hit best;
    const btTransform bodyFrom = ToBt(from, rotation);
    const btTransform bodyTo = ToBt(to, rotation);
    for (int i = 0; i < body.compound->getNumChildShapes(); ++i) {
        const auto* convex = dynamic_cast<const btConvexShape*>(body.compound->getChildShape(i));
        // convexSweepTest accepts only convex shapes, so other children take no part in the sweep.
        if (!convex) continue;
        const btTransform child = body.compound->getChildTransform(i);
        const btTransform a = bodyFrom * child;
        const btTransform b = bodyTo * child;
        SweepCallback cb(scene, body, a.getOrigin(), b.getOrigin());
        scene.world.convexSweepTest(convex, a, b, cb, 0.f);
        // best.fraction starts at 1, so a hit only at the very end of the move does not count; on
        // a tie the earlier child wins.
        if (cb.hasHit() && cb.m_closestHitFraction < best.fraction) {
            best.found = true;
            best.fraction = cb.m_closestHitFraction;
            best.normal = glm::normalize(ToGlm(cb.m_hitNormalWorld));
            best.point = ToGlm(cb.m_hitPointWorld);
            best.object = cb.m_hitCollisionObject;
        }
    }
    return best;
}

// Passes the blocked part of the move on to a non-kinematic body as an impulse at the contact
// point; static and kinematic obstacles get none.
void CharacterMover::Push(const Hit& hit, const glm::vec3& blockedMove, float dt) {
    const auto* obj = static_cast<const btCollisionObject*>(hit.object);
    const auto* owner = static_cast<const ProxyOwner*>(obj->getUserPointer());
    if (!owner || !PhysicsScene::IsMovingBody(*owner) || dt <= 0.f) return;
    btRigidBody* other = owner->body->body.get();
    const float speed = glm::length(blockedMove) / dt;
    if (!(speed > 1e-5f)) return;
    // The normal faces the mover, so its negative points into the other body.
    const btVector3 dir = ToBt(-hit.normal);
    const btVector3 rel = ToBt(hit.point) - other->getCenterOfMassPosition();
    // Give the contact point of the other body the speed we could not make good.
    const btScalar denominator = other->computeImpulseDenominator(ToBt(hit.point), dir);
    if (denominator <= 0.f) return;
    const btScalar closing = other->getVelocityInLocalPoint(rel).dot(dir);
    // Only the missing speed is added: a blocked speed of 1 against a point already receding at
    // 0.4 asks for 0.6. A point that moves away faster is left alone, not slowed.
    const btScalar wanted = speed - closing;
    if (wanted <= 0.f) return;
    other->applyImpulse(dir * (wanted / denominator), rel);
    // A sleeping body is not simulated, so it must be woken for the impulse to show.
    other->activate(true);
}

// Tests each child as a temporary object at the current position and moves by the summed push. It
// takes up to three passes, since leaving one solid can lead into another.
glm::vec3 CharacterMover::Depenetrate(PhysicsScene& scene, BodyEntry& body, glm::vec3 position,
                                      const glm::quat& rotation) {
    for (int pass = 0; pass < 3; ++pass) {
        glm::vec3 push(0.f);
        for (int i = 0; i < body.compound->getNumChildShapes(); ++i) {
            btCollisionObject probe;
            probe.setCollisionShape(body.compound->getChildShape(i));
            probe.setWorldTransform(ToBt(position, rotation) * body.compound->getChildTransform(i));
            PenetrationCallback cb(scene, body, &probe);
            scene.world.contactTest(&probe, cb);
            push += cb.push;
        }
        // Compares squared length, so a push shorter than 1e-5 ends the passes.
        if (glm::dot(push, push) < 1e-10f) break;
        position += push;
    }
    return position;
}

}  // namespace eng

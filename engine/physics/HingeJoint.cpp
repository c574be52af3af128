/*
 * Registers the hinge with the physics world while enabled; both calls do nothing without a world.
 */
#include "engine/physics/HingeJoint.h"

#include "engine/physics/PhysicsWorld.h"

namespace eng {

void HingeJoint::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::ForCurrentApp()) w->AddJoint(*this);
}

void HingeJoint::OnDisable() {
    if (PhysicsWorld* w = PhysicsWorld::Existing()) w->RemoveJoint(*this);
}

}  // namespace eng

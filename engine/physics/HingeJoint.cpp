/*
 * Keeps the hinge in the physics world while it is enabled and registers its authored fields. The
 * current angle and speed are left out of the registration, being run-time state that starts at
 * zero.
 */
#include "engine/physics/HingeJoint.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

void HingeJoint::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::ForCurrentApp()) w->AddJoint(*this);
}

void HingeJoint::OnDisable() {
    if (PhysicsWorld* w = PhysicsWorld::Existing()) w->RemoveJoint(*this);
}

namespace {
const bool registered = ComponentRegistry::Register<HingeJoint>("HingeJoint", [](auto& f) {
    f.Field("anchor", &HingeJoint::anchor)
        .Field("useSpring", &HingeJoint::useSpring)
        .Field("spring", &HingeJoint::spring)
        .Field("useLimits", &HingeJoint::useLimits)
        .Field("limits", &HingeJoint::limits);
});
}  // namespace

}  // namespace eng

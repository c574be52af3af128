/*
 * Describes physics components to the registry as a name, a type and a list of named member
 * pointers, with one Register call per type. The callbacks are generic lambdas, so they accept
 * whatever field visitor the registry passes in and run no physics code themselves.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace eng {

void RegisterPhysicsComponents(ComponentRegistry& registry) {
    registry.Register<BoxCollider>("BoxCollider", [](auto& f) {
        // The flag belongs to the Collider base, so its member pointer names the base and the same
        // line serves each of the collider types.
        f.Field("isTrigger", &Collider::isTrigger)
            .Field("center", &BoxCollider::center)
            .Field("size", &BoxCollider::size);
    });
    registry.Register<CapsuleCollider>("CapsuleCollider", [](auto& f) {
        f.Field("isTrigger", &Collider::isTrigger)
            .Field("center", &CapsuleCollider::center)
            .Field("radius", &CapsuleCollider::radius)
            .Field("height", &CapsuleCollider::height)
            .Field("direction", &CapsuleCollider::direction);
    });
    registry.Register<HingeJoint>("HingeJoint", [](auto& f) {
        f.Field("anchor", &HingeJoint::anchor)
            .Field("useSpring", &HingeJoint::useSpring)
            .Field("spring", &HingeJoint::spring)
            .Field("useLimits", &HingeJoint::useLimits)
            .Field("limits", &HingeJoint::limits);
    });
    // The geometry is registered as plain arrays, so a mesh collider carries its own triangles and
    // needs no link to a render mesh.
    registry.Register<MeshCollider>("MeshCollider", [](auto& f) {
        f.Field("isTrigger", &Collider::isTrigger)
            .Field("vertices", &MeshCollider::vertices)
            .Field("triangles", &MeshCollider::triangles);
    });
    // The constraints field is the integer whose Freeze bits are tested when the body's settings
    // are applied.
    registry.Register<Rigidbody>("Rigidbody", [](auto& f) {
        f.Field("isKinematic", &Rigidbody::isKinematic)
            .Field("useGravity", &Rigidbody::useGravity)
            .Field("mass", &Rigidbody::mass)
            .Field("drag", &Rigidbody::drag)
            .Field("angularDrag", &Rigidbody::angularDrag)
            .Field("constraints", &Rigidbody::constraints);
    });
    registry.Register<SphereCollider>("SphereCollider", [](auto& f) {
        f.Field("isTrigger", &Collider::isTrigger)
            .Field("center", &SphereCollider::center)
            .Field("radius", &SphereCollider::radius);
    });
}

}  // namespace eng

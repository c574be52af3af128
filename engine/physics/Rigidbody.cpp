/*
 * Motion requests are only stored on the component and nothing here moves the transform: forces
 * add up, while velocities and targets overwrite the earlier value. Enabling and disabling
 * register and unregister the body, or do nothing when there is no physics world.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

void Rigidbody::SetVelocity(const glm::vec3& v) {
    linearVelocity = v;
    velocityDirty = true;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& w) {
    spin = w;
    velocityDirty = true;
}

void Rigidbody::AddForce(const glm::vec3& force) { pendingForce += force; }

void Rigidbody::MovePosition(const glm::vec3& worldPosition) { targetPosition = worldPosition; }

// Scaled to unit length, since other lengths are not pure rotations.
void Rigidbody::MoveRotation(const glm::quat& worldRotation) { targetRotation = glm::normalize(worldRotation); }

glm::vec3 Rigidbody::position() const { return transform().position(); }

glm::quat Rigidbody::rotation() const { return transform().rotation(); }

void Rigidbody::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::ForCurrentApp()) w->AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (PhysicsWorld* w = PhysicsWorld::Existing()) w->RemoveBody(*this);
}

}  // namespace eng

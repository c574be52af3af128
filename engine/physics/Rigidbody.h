#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <optional>

#include "engine/core/Component.h"

namespace eng {

// Makes an object's colliders move as one body. Kinematic bodies go exactly where MovePosition /
// MoveRotation (or the transform) put them and push dynamic bodies aside. Dynamic bodies are
// simulated (gravity, velocity, joints); a dynamic body given a MovePosition target instead sweeps
// its shape towards the target during the next step and slides along whatever solid it meets, so a
// character driven this way never passes through walls or furniture at any speed, and it shoves
// dynamic bodies (door leaves) it walks into. Without a Rigidbody a collider is static scenery.
class Rigidbody final : public Component {
public:
    // Bits of `constraints`: axes the simulation may not move or turn.
    enum Constraint : int {
        FreezePositionX = 2,
        FreezePositionY = 4,
        FreezePositionZ = 8,
        FreezeRotationX = 16,
        FreezeRotationY = 32,
        FreezeRotationZ = 64,
        FreezePosition = 14,
        FreezeRotation = 112,
        FreezeAll = 126,
    };

    bool isKinematic = false;
    bool useGravity = true;
    float mass = 1.f;
    float drag = 0.f;
    float angularDrag = 0.05f;
    int constraints = 0;

    // Linear velocity in m/s; written back after each step for dynamic bodies.
    [[nodiscard]] glm::vec3 velocity() const { return linearVelocity; }
    void SetVelocity(const glm::vec3& v);
    // Angular velocity in rad/s, world axes.
    [[nodiscard]] glm::vec3 angularVelocity() const { return spin; }
    void SetAngularVelocity(const glm::vec3& w);
    void AddForce(const glm::vec3& force);

    // The target the body reaches during the next physics step (the last call wins).
    void MovePosition(const glm::vec3& worldPosition);
    void MoveRotation(const glm::quat& worldRotation);

    [[nodiscard]] glm::vec3 position() const;
    [[nodiscard]] glm::quat rotation() const;
    // True when the last driven step was cut short by a solid.
    [[nodiscard]] bool WasBlocked() const { return blocked; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class BodySync;
    glm::vec3 linearVelocity{0.f};
    glm::vec3 spin{0.f};
    glm::vec3 pendingForce{0.f};
    std::optional<glm::vec3> targetPosition;
    std::optional<glm::quat> targetRotation;
    bool velocityDirty = false;
    bool blocked = false;
};

}  // namespace eng

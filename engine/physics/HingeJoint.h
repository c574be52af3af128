#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {

class Rigidbody;

// Spring that pulls a hinge towards `targetPosition` (degrees).
struct JointSpring {
    float spring = 0.f;
    float damper = 0.f;
    float targetPosition = 0.f;

    template <typename B>
    static void Describe(B& f) {
        f.Field("spring", &JointSpring::spring).Field("damper", &JointSpring::damper)
            .Field("targetPosition", &JointSpring::targetPosition);
    }
};

// Angle range of a hinge in degrees, measured from the rest pose.
struct JointLimits {
    float min = -90.f;
    float max = 90.f;

    template <typename B>
    static void Describe(B& f) {
        f.Field("min", &JointLimits::min).Field("max", &JointLimits::max);
    }
};

// Swings a dynamic Rigidbody (a door leaf) about a vertical axis through `anchor` (local to the
// body). With useSpring the leaf is pulled to spring.targetPosition; with useLimits it never leaves
// [limits.min, limits.max]. Bodies walking into the leaf push it round. The angle is measured from
// the leaf's pose when the joint first entered the physics world.
class HingeJoint final : public Component {
public:
    glm::vec3 anchor{0.f};
    bool useSpring = false;
    JointSpring spring;
    bool useLimits = false;
    JointLimits limits;

    // Current angle in degrees about the world up axis, from the rest pose.
    [[nodiscard]] float angle() const { return currentAngle; }
    // Angular speed in degrees per second.
    [[nodiscard]] float velocity() const { return currentSpeed; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class JointSync;
    float currentAngle = 0.f;
    float currentSpeed = 0.f;
};

}  // namespace eng

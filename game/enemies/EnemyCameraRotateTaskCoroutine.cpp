/*
 * Swings a camera head from side to side for as long as the task record lasts. StartTask takes the
 * head and settings from the camera, then Sweep passes the head to StepHead once a frame, and the
 * arrival flag from Ease flips the direction.
 */
#include "game/enemies/EnemyCameraRotateTaskCoroutine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "game/characters/SteppedRoutine.h"
#include "game/enemies/EnemyCamera.h"

namespace game {
namespace {
// Two rotations are the same when their unit quaternions are this close: one part in a million
// of the dot product is well under a fifth of a degree.
constexpr float kSameRotation = 1.f - 1e-6f;

}  // namespace

void EnemyCameraRotateTaskCoroutine::StartTask() {
    auto* camera = dynamic_cast<EnemyCamera*>(Bot());
    enemyCamera = eng::Ref<EnemyCamera>(camera);
    cam = eng::Ref<eng::Transform>(camera ? camera->Head() : nullptr);
    angle = camera ? camera->rotateAngle : 0.f;
    speed = camera ? camera->rotateSpeed : 0.f;
    direction = 1;
}

eng::Routine EnemyCameraRotateTaskCoroutine::UpdateTask() { co_yield StepThrough(Sweep()); }

eng::Routine EnemyCameraRotateTaskCoroutine::Sweep() {
    const float end = eng::Time::time() + task()->duration;
    while (eng::Time::time() < end) {
        if (eng::Transform* head = cam.Get()) StepHead(*head, eng::Time::deltaTime());
        co_yield nullptr;
    }
}

void EnemyCameraRotateTaskCoroutine::StepHead(eng::Transform& head, float dt) {
    // An angle of 90 gives targets of +45 and -45 degrees, so the whole swing spans 90.
    const float half = angle * static_cast<float>(direction) * 0.5f;
    const glm::quat target = glm::angleAxis(glm::radians(half), glm::vec3(0.f, 1.f, 0.f));
    bool arrived = false;
    head.SetLocalRotation(Ease(head.localRotation(), target, dt, speed, arrived));
    if (arrived) direction = -direction;
}

glm::quat EnemyCameraRotateTaskCoroutine::Ease(const glm::quat& from, const glm::quat& target, float dt, float speed,
                                               bool& arrived) {
    // Covers a fraction of the remaining arc: speed 5 at 0.02 s moves a tenth of it. The clamp
    // keeps a long frame from overshooting.
    const glm::quat next = glm::normalize(glm::slerp(from, target, std::clamp(dt * speed, 0.f, 1.f)));
    // The absolute value is needed because q and -q are the same rotation.
    arrived = std::abs(glm::dot(next, target)) > kSameRotation;
    return next;
}

}  // namespace game

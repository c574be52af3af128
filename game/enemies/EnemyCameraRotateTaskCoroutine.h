#pragma once
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/characters/PetTaskCoroutine.h"

namespace game {

class EnemyCamera;

// Body of a security camera's sweep: for the record's duration the head eases alternately towards
// +half and -half the camera's sweep angle about the vertical, slowing as it nears each end and
// turning back on arrival. Every run starts towards the + side from wherever the head was left,
// and the head stays where it is when the run ends.
class EnemyCameraRotateTaskCoroutine : public PetTaskCoroutine {
public:
    // Takes the camera, its head and its sweep settings; the speed is left alone (nothing moves).
    void StartTask() override;
    [[nodiscard]] eng::Routine UpdateTask() override;

    // The head's rotation one frame of `dt` seconds later, easing towards `target` by dt x speed;
    // `arrived` tells whether it then stands at the target.
    [[nodiscard]] static glm::quat Ease(const glm::quat& from, const glm::quat& target, float dt, float speed,
                                        bool& arrived);
    [[nodiscard]] int Direction() const { return direction; }

    eng::Ref<EnemyCamera> enemyCamera;
    eng::Ref<eng::Transform> cam;
    float angle = 0.f;
    float speed = 0.f;

private:
    [[nodiscard]] eng::Routine Sweep();
    void StepHead(eng::Transform& head, float dt);

    int direction = 1;
};

}  // namespace game

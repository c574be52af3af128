#pragma once
#include <glm/glm.hpp>

#include <optional>

#include "game/enemies/EnemyTaskCoroutine.h"

namespace game {

// An alarm's run: to the first destination of a RunToPositionTask that lies on or next to the
// navigation mesh. With none the task ends at once and the enemy stays where he is (logged).
class EnemyRunToPositionTaskCoroutine : public EnemyTaskCoroutine {
public:
    void StartTask(EnemyTask& _task) override;
    [[nodiscard]] eng::Routine UpdateTask() override;
    void DoneTask() override { RestoreGoClip(); }
    void StopTask() override { RestoreGoClip(); }

private:
    bool onTheWay = false;
};

}  // namespace game

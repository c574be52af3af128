#pragma once
#include "game/enemies/EnemyTaskCoroutine.h"

namespace game {

// The schedule's main step: walk to the task's item and, at a prank target, queue what happens
// there next: springing a ready Touch trap, or an ordinary use of anything else. The new task goes
// to the front of the queue, so it runs right after this one.
class EnemyGoToTaskCoroutine : public EnemyTaskCoroutine {
public:
    // A missing item or one the navigation mesh does not reach is logged and the task ends at once.
    void StartTask(EnemyTask& _task) override;
    [[nodiscard]] eng::Routine UpdateTask() override;

private:
    bool onTheWay = false;
};

}  // namespace game

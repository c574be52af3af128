#pragma once
#include "game/enemies/EnemyTaskCoroutine.h"

namespace game {

// Standing still playing the record's clip: for the record's duration when it has one, else for
// the clip's length. Alarms end with an angry stay, and the parrot's peck with a beaten one.
class EnemyStayTaskCoroutine : public EnemyTaskCoroutine {
public:
    void StartTask(EnemyTask& _task) override;
    [[nodiscard]] eng::Routine UpdateTask() override;

private:
    float stay = 0.f;
};

}  // namespace game

#pragma once
#include "game/enemies/EnemyTaskCoroutine.h"
#include "game/level/PrankObjective.h"

namespace game {

// The enemy's ordinary use of a prank target that holds no ready Touch trap (sitting on the chair,
// opening the fridge). A player setting a trap on it loses the set-up. The use is stepped a frame
// at a time, so a Seen trap, an alarm or the player seen can cut it short; either way the target
// returns to the state it had, except that an interrupted set-up leaves it waiting.
class EnemyUsePrankTaskCoroutine : public EnemyTaskCoroutine {
public:
    void StartTask(EnemyTask& _task) override;
    [[nodiscard]] eng::Routine UpdateTask() override;
    void DoneTask() override { OnDone(); }
    void StopTask() override { OnDone(); }

private:
    void OnDone() const;

    PrankObjectiveState stBeforeUse = PrankObjectiveState::None;
};

}  // namespace game

#pragma once
#include "game/enemies/EnemyTaskCoroutine.h"

namespace game {

// The enemy springing a trap: he plays the trap (a Touch trap on him, or his run to a Seen one),
// turns angry towards the camera, scores the prank and repairs the object, or hands over the
// target's after-trigger tasks instead. Cut short at any point (the player seen), the closing
// step still settles the target, scores the prank exactly once and plays its fix record.
class EnemyTriggerPrankTaskCoroutine : public EnemyTaskCoroutine {
public:
    // How long a Touch trap with a use record waits before it springs.
    static constexpr float kTouchDelay = 1.5f;

    void StartTask(EnemyTask& _task) override;
    [[nodiscard]] eng::Routine UpdateTask() override;
    void DoneTask() override { OnDone(); }
    void StopTask() override { OnDone(); }

private:
    [[nodiscard]] eng::Routine Spring();
    [[nodiscard]] eng::Routine AngryAtTheCamera();
    // Announces the fix and scores; true when the score sent the enemy into a rage.
    bool StartFixAndScore();
    void OnDone();

    bool startFix = false;
    bool scored = false;
    bool doneFixed = false;
};

}  // namespace game

#pragma once
#include "engine/routine/Routine.h"

namespace game {

// The timed wait task bodies hand over. Unlike eng::WaitForSeconds, its clock starts when the
// object is built, not when it is first handed over, so a body can build it, do other work and
// still wait only for the remainder. Runs on scaled game time: it holds still while the game is
// paused. Keep it alive (a local of the body) for as long as it is being waited on. Handed over
// (co_yield wait) it holds the task machine's checks until it is over; stepped through the
// machine (co_yield StepThrough(MyWaitForSeconds(s))) it lets a trigger pre-empt the task on any
// frame of the wait.
class MyWaitForSeconds : public eng::CustomYieldInstruction {
public:
    explicit MyWaitForSeconds(float waitSeconds);

    [[nodiscard]] bool KeepWaiting() override;

    float seconds = 0.f;
    float startTime = 0.f;
};

}  // namespace game

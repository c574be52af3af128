#pragma once
#include <functional>
#include <memory>

#include "engine/routine/Routine.h"
#include "game/characters/MyWaitForSeconds.h"

namespace game {

// The two ways a task body waits on a routine of its own, and what each costs:
//
//   co_yield Trap();               hand-over: the scheduler runs Trap to its end before the body
//                                  goes on. No trigger check, merge or removal runs meanwhile,
//                                  so nothing can pre-empt it; what was added during it is
//                                  examined right after it. For what must not be cut short (a
//                                  trap's animation).
//   co_yield StepThrough(Use());   stepped: the task machine steps Use itself, one hand-over per
//                                  step, and runs its checks after each one, so a trigger added
//                                  while Use waits pre-empts the task at Use's next step. For
//                                  what may be interrupted (walking, a use, a timed wait).
//
// StepThrough is the marker the machine's body stepper (TaskBodyStepper) opens; the routine it
// carries may step routines through itself in turn. It only means something to that stepper: a
// routine run by the scheduler (a plain StartRoutine, or a routine handed over whole) must not
// yield one.
class SteppedRoutine final : public eng::CustomYieldInstruction {
public:
    using Condition = std::function<bool()>;

    SteppedRoutine(eng::Routine routine, Condition keepGoing);

    // Reached only when the marker was handed to the scheduler by mistake.
    [[nodiscard]] bool KeepWaiting() override;

    // For the stepper: the routine, and the condition checked before each of its steps (none:
    // always step).
    [[nodiscard]] eng::Routine TakeRoutine() { return std::move(routine); }
    [[nodiscard]] Condition TakeCondition() { return std::move(keepGoing); }

private:
    eng::Routine routine;
    Condition keepGoing;
};

// Steps `routine` through the task machine, pre-emptible at each of its steps.
[[nodiscard]] std::shared_ptr<SteppedRoutine> StepThrough(eng::Routine routine);
// The same, for as long as `keepGoing` holds before each step: once it fails, the routine is
// dropped unfinished and the body goes on (for a routine that lives on an object that may die).
[[nodiscard]] std::shared_ptr<SteppedRoutine> StepThrough(eng::Routine routine, SteppedRoutine::Condition keepGoing);
// Polls `wait` once per frame, pre-emptible on every frame. Its clock already runs: it started
// when the wait was built.
[[nodiscard]] std::shared_ptr<SteppedRoutine> StepThrough(MyWaitForSeconds wait);

}  // namespace game

#pragma once
#include <vector>

#include "engine/routine/Routine.h"
#include "game/characters/SteppedRoutine.h"

namespace game {

// Steps a task body for the task machine, the way an enumerator is stepped: MoveNext runs to the
// next wait the body hands over, and TakeCurrent takes it. When the body yields StepThrough(r),
// the stepper opens r and steps it in the body's place (and whatever r steps through in turn);
// when r ends, the body resumes within the same step, as if it had stepped r by hand. Every other
// value, a whole nested routine included, comes out untouched for the scheduler to honour.
class TaskBodyStepper {
public:
    explicit TaskBodyStepper(eng::Routine body);
    // The innermost routine goes first, so no routine outlives the one that stepped it.
    ~TaskBodyStepper();
    TaskBodyStepper(const TaskBodyStepper&) = delete;
    TaskBodyStepper& operator=(const TaskBodyStepper&) = delete;

    // False once the body has finished.
    bool MoveNext();
    [[nodiscard]] eng::WaitValue TakeCurrent();

private:
    struct Level {
        eng::Routine routine;
        SteppedRoutine::Condition keepGoing;
    };

    // Steps the innermost routine; false when it has finished or its condition failed.
    bool StepInnermost();
    [[nodiscard]] Level& Innermost() { return nested.empty() ? body : nested.back(); }

    // The body itself is held apart so that a body that steps nothing through costs no allocation.
    Level body;
    std::vector<Level> nested;
    bool finished = false;
    eng::WaitValue current;
};

}  // namespace game

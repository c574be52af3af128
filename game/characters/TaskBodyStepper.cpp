/*
 * Steps a task body together with the routines it opens through StepThrough, kept as a stack with
 * the innermost on top. MoveNext advances only the innermost and stops at each ordinary wait
 * value, which the caller then collects with TakeCurrent.
 */
#include "game/characters/TaskBodyStepper.h"

#include <utility>

namespace game {
namespace {

[[nodiscard]] SteppedRoutine* AsStepped(eng::WaitValue& value) {
    auto* custom = std::get_if<std::shared_ptr<eng::CustomYieldInstruction>>(&value);
    return custom ? dynamic_cast<SteppedRoutine*>(custom->get()) : nullptr;
}

}  // namespace

TaskBodyStepper::TaskBodyStepper(eng::Routine routine) : body{std::move(routine), nullptr} {}

// Unwinds from the innermost outwards, since an inner routine may refer to locals of the one that
// yielded it.
TaskBodyStepper::~TaskBodyStepper() {
    while (!nested.empty()) nested.pop_back();
}

bool TaskBodyStepper::MoveNext() {
    while (!finished) {
        if (!StepInnermost()) {
            if (nested.empty()) finished = true;
            else nested.pop_back();
            // Ending a level costs no extra step: the outer routine resumes within this same call.
            continue;
        }
        current = Innermost().routine.TakeCurrent();
        SteppedRoutine* stepped = AsStepped(current);
        if (!stepped) return true;
        // A marker is not returned to the caller; the loop goes on to the new routine's first step
        // at once.
        nested.push_back(Level{stepped->TakeRoutine(), stepped->TakeCondition()});
    }
    return false;
}

eng::WaitValue TaskBodyStepper::TakeCurrent() { return std::exchange(current, eng::WaitValue{}); }

bool TaskBodyStepper::StepInnermost() {
    Level& innermost = Innermost();
    // A failed condition looks the same as a finished routine, so MoveNext drops the level either
    // way.
    if (innermost.keepGoing && !innermost.keepGoing()) return false;
    return innermost.routine.MoveNext();
}

}  // namespace game

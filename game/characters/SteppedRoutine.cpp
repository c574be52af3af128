/*
 * Builds the markers with which a task body asks the task machine to step a routine; a timed wait
 * is first turned into a routine that polls it.
 */
#include "game/characters/SteppedRoutine.h"

#include <cassert>
#include <utility>

#include "engine/core/Log.h"

namespace game {
namespace {

// The wait is taken by value, so the routine owns its copy and does not depend on the caller's
// temporary. A wait that is already over ends without yielding.
eng::Routine PollWait(MyWaitForSeconds wait) {
    while (wait.KeepWaiting()) co_yield nullptr;
}

}  // namespace

SteppedRoutine::SteppedRoutine(eng::Routine stepped, Condition condition)
    : routine(std::move(stepped)), keepGoing(std::move(condition)) {}

bool SteppedRoutine::KeepWaiting() {
    eng::Log::Error("StepThrough reached the scheduler: only a task body run by a task machine can step a routine");
    assert(!"StepThrough yielded outside a task body");
    // Where asserts are compiled out, the scheduler is told not to wait, and the carried routine
    // is not run.
    return false;
}

std::shared_ptr<SteppedRoutine> StepThrough(eng::Routine routine) {
    return std::make_shared<SteppedRoutine>(std::move(routine), nullptr);
}

std::shared_ptr<SteppedRoutine> StepThrough(eng::Routine routine, SteppedRoutine::Condition keepGoing) {
    return std::make_shared<SteppedRoutine>(std::move(routine), std::move(keepGoing));
}

std::shared_ptr<SteppedRoutine> StepThrough(MyWaitForSeconds wait) { return StepThrough(PollWait(wait)); }

}  // namespace game

#include "game/characters/TaskBodyStepper.h"

#include <utility>

namespace game {
namespace {

[[nodiscard]] SteppedRoutine* AsStepped(eng::WaitValue& value) {
    auto* custom = std::get_if<std::shared_ptr<eng::CustomYieldInstruction>>(&value);
    return custom ? dynamic_cast<SteppedRoutine*>(custom->get()) : nullptr;
}

}  // namespace

TaskBodyStepper::TaskBodyStepper(eng::Routine body) { levels.push_back(Level{std::move(body), nullptr}); }

TaskBodyStepper::~TaskBodyStepper() {
    while (!levels.empty()) levels.pop_back();
}

bool TaskBodyStepper::MoveNext() {
    while (!levels.empty()) {
        if (!StepInnermost()) {
            levels.pop_back();
            continue;
        }
        current = levels.back().routine.TakeCurrent();
        SteppedRoutine* stepped = AsStepped(current);
        if (!stepped) return true;
        levels.push_back(Level{stepped->TakeRoutine(), stepped->TakeCondition()});
    }
    return false;
}

eng::WaitValue TaskBodyStepper::TakeCurrent() { return std::exchange(current, eng::WaitValue{}); }

bool TaskBodyStepper::StepInnermost() {
    Level& innermost = levels.back();
    if (innermost.keepGoing && !innermost.keepGoing()) return false;
    return innermost.routine.MoveNext();
}

}  // namespace game

#include "game/characters/BaseStateMachine.h"

#include <algorithm>
#include <array>
#include <utility>
#include <variant>

#include "engine/routine/RoutineScheduler.h"
#include "game/characters/TaskBodyStepper.h"

namespace game {
namespace {

// Characters' prefabs carry the machine; its tasks are built in code, so it has no authored fields.
using TaskPriority = Task::TaskPriority;
using State = BaseStateMachine::State;

// A state change on its way from a state's routine to the driver. Only this file can name the
// type, so nothing a task body yields (a number included) can pass for one.
class StateChange final : public eng::CustomYieldInstruction {
public:
    explicit StateChange(State to) : next(to) {}
    [[nodiscard]] bool KeepWaiting() override { return false; }
    const State next;
};

// One shared, unchanging object per state, so that changing state allocates nothing; the driver
// recognises a change by its address.
[[nodiscard]] std::array<StateChange, 5>& Changes() {
    static std::array<StateChange, 5> changes{StateChange(State::None), StateChange(State::StartTask),
                                              StateChange(State::DoingTask), StateChange(State::DoneTask),
                                              StateChange(State::OutTrigger)};
    return changes;
}

[[nodiscard]] StateChange& ChangeTo(State state) { return Changes()[static_cast<size_t>(state)]; }

[[nodiscard]] const StateChange* AsStateChange(const eng::WaitValue& value) {
    const auto* custom = std::get_if<eng::CustomYieldInstruction*>(&value);
    if (!custom) return nullptr;
    for (const StateChange& change : Changes())
        if (&change == *custom) return &change;
    return nullptr;
}

// The pre-emption levels a trigger check walks, strongest first.
constexpr std::array kTriggerLevels{TaskPriority::ForceStopOther, TaskPriority::ForceDoneOther, TaskPriority::Normal};

[[nodiscard]] bool AtLeast(TaskPriority priority, TaskPriority level) {
    return static_cast<int32_t>(priority) >= static_cast<int32_t>(level);
}

using TaskList = BaseStateMachine::TaskList;

[[nodiscard]] bool Contains(const TaskList& list, const BaseStateMachine::TaskPtr& task) {
    return std::find(list.begin(), list.end(), task) != list.end();
}

// `front` followed by `back`: how additions are stacked in front of what is already pending.
[[nodiscard]] TaskList Stacked(TaskList front, const TaskList& back) {
    front.insert(front.end(), back.begin(), back.end());
    return front;
}

}  // namespace

void BaseStateMachine::Init(const TaskList& tasks) { taskQueue.assign(tasks.begin(), tasks.end()); }

void BaseStateMachine::Run() {
    eng::StopAllRoutines(*this);
    eng::StartRoutine(*this, IE_Run());
}

void BaseStateMachine::Stop() {
    eng::StopAllRoutines(*this);
    SetCurState(State::None);
    RemoveListener();
    if (const TaskPtr task = curTask) {
        task->DestroyTask();
        curTask = nullptr;
    }
}

void BaseStateMachine::RemoveListener() {
    OnStateChanged.RemoveAllListeners();
    OnTaskStart.RemoveAllListeners();
}

void BaseStateMachine::AddTriggerTask(const TaskList& tasks) { eng::StartRoutine(*this, IE_AddTriggerTask(tasks)); }

void BaseStateMachine::AddNormalTasks(const TaskList& tasks) { eng::StartRoutine(*this, IE_AddNormalTasks(tasks)); }

void BaseStateMachine::RemoveTasks(const TaskList& tasks) { eng::StartRoutine(*this, IE_RemoveTasks(tasks)); }

eng::Routine BaseStateMachine::IE_AddTriggerTask(TaskList tasks) {
    while (isCheckingTrigger) co_yield nullptr;
    triggerTaskQueue = Stacked(std::move(tasks), triggerTaskQueue);
}

eng::Routine BaseStateMachine::IE_AddNormalTasks(TaskList tasks) {
    while (isCheckAddNormalTask) co_yield nullptr;
    addNormalTaskQueue = Stacked(std::move(tasks), addNormalTaskQueue);
}

eng::Routine BaseStateMachine::IE_RemoveTasks(TaskList tasks) {
    while (isRemoveTask) co_yield nullptr;
    removeTaskList.insert(removeTaskList.end(), tasks.begin(), tasks.end());
}

bool BaseStateMachine::CanTrigger(State /*state*/) { return true; }

void BaseStateMachine::SetCurState(State value) {
    state = value;
    OnStateChanged.Invoke(value);
}

// The driver. A state change the pipeline hands over costs one frame and then switches the
// pipeline, so every state change lands on the following frame. Any other value (a body's wait, a
// whole nested routine) goes to the scheduler untouched: a nested routine runs to its end there
// before the pipeline is stepped again.
eng::Routine BaseStateMachine::IE_Run() {
    SetCurState(State::StartTask);
    eng::Routine pipeline = StatePipeline(State::StartTask);
    for (;;) {
        if (!pipeline.MoveNext()) co_return;
        eng::WaitValue handed = pipeline.TakeCurrent();
        const StateChange* change = AsStateChange(handed);
        if (!change) {
            co_yield std::move(handed);
            continue;
        }
        const State next = change->next;
        co_yield nullptr;
        SetCurState(next);
        pipeline = StatePipeline(next);
    }
}

// One state's steps, each followed by the queue merges and the trigger check. A successful check
// abandons the state's routine where it stands, mid-body included.
eng::Routine BaseStateMachine::StatePipeline(State pipelineState) {
    eng::Routine main = MainState(pipelineState);
    while (main.MoveNext()) {
        CheckRemoveTask();
        CheckAddNormalTask();
        if (CheckTrigger(pipelineState)) {
            co_yield ChangeTo(State::OutTrigger);
            co_return;
        }
        co_yield main.TakeCurrent();
    }
}

// What each state does. Running out of tasks ends the state's routine early, which ends the run.
eng::Routine BaseStateMachine::MainState(State mainState) {
    switch (mainState) {
        case State::StartTask: {
            if (!curTask && !TakeNextTask()) co_return;
            const TaskPtr task = curTask;
            task->StartTask();
            OnTaskStart.Invoke(task);
            co_yield ChangeTo(State::DoingTask);
            break;
        }
        case State::DoingTask: {
            // Stepped by hand, not handed over whole, so that the checks run after every body step
            // (and every step of what the body steps through).
            const TaskPtr task = curTask;
            if (!task) co_return;
            TaskBodyStepper body(task->UpdateTask());
            while (body.MoveNext()) co_yield body.TakeCurrent();
            co_yield ChangeTo(State::DoneTask);
            break;
        }
        case State::DoneTask:
            if (const TaskPtr done = std::exchange(curTask, nullptr)) {
                done->DoneTask();
                RotateOrRelease(done);
            }
            if (!TakeNextTask()) co_return;
            co_yield ChangeTo(State::StartTask);
            break;
        case State::OutTrigger:
            PreemptCurrentTask();
            curTask = curTriggerTask;
            co_yield ChangeTo(State::StartTask);
            break;
        case State::None: break;
    }
}

bool BaseStateMachine::TakeNextTask() {
    if (taskQueue.empty()) return false;
    curTask = std::move(taskQueue.front());
    taskQueue.pop_front();
    return true;
}

void BaseStateMachine::PreemptCurrentTask() {
    const TaskPtr task = curTask;
    if (!task) return;
    const TaskPriority by = curTriggerTask ? curTriggerTask->priority : TaskPriority::Normal;
    if (by == TaskPriority::ForceStopOther) task->StopTask();
    else if (by == TaskPriority::ForceDoneOther) task->DoneTask();
    RotateOrRelease(task);
}

// A task that is over for now: a looping one goes to the back of the rotation, a one-shot one is
// gone for good, so it is released at once. It is no longer current (a later Run must not start
// it again, and Stop, which releases the current task, must not release it a second time).
void BaseStateMachine::RotateOrRelease(const TaskPtr& task) {
    if (task->loop == Task::TaskLoop::Loop) taskQueue.push_back(task);
    else task->DestroyTask();
}

bool BaseStateMachine::CheckRemoveTask() {
    if (removeTaskList.empty()) return false;
    isRemoveTask = true;
    // The running task is exempt: it finishes and, if looping, rejoins the rotation.
    std::erase(removeTaskList, curTask);
    std::erase_if(taskQueue, [this](const TaskPtr& task) { return Contains(removeTaskList, task); });
    removeTaskList.clear();
    isRemoveTask = false;
    return true;
}

bool BaseStateMachine::CheckAddNormalTask() {
    if (addNormalTaskQueue.empty()) return false;
    isCheckAddNormalTask = true;
    taskQueue.insert(taskQueue.begin(), addNormalTaskQueue.begin(), addNormalTaskQueue.end());
    addNormalTaskQueue.clear();
    isCheckAddNormalTask = false;
    return true;
}

// Only a strictly stronger trigger pre-empts the running task; everything the check does not pick
// is dropped rather than kept for later. A check that drops everything leaves isCheckingTrigger
// set until the next check, so an addition arriving in between waits for that check.
bool BaseStateMachine::CheckTrigger(State checkState) {
    if (!CanTrigger(checkState)) return false;
    isCheckingTrigger = true;
    if (triggerTaskQueue.empty()) {
        isCheckingTrigger = false;
        return false;
    }
    if (curTask) {
        triggerTaskQueue = PendingTriggersAtTopLevel();
        if (triggerTaskQueue.empty()) return false;
    }
    // Additions go to the front, so the back holds the oldest pending task of the chosen level.
    curTriggerTask = triggerTaskQueue.back();
    triggerTaskQueue.clear();
    isCheckingTrigger = false;
    return true;
}

BaseStateMachine::TaskList BaseStateMachine::PendingTriggersAtTopLevel() const {
    TaskList picked;
    for (const TaskPriority level : kTriggerLevels) {
        if (AtLeast(curTask->priority, level)) break;
        for (const TaskPtr& task : triggerTaskQueue)
            if (task->priority == level && task != curTask) picked.push_back(task);
        if (!picked.empty()) break;
    }
    return picked;
}

}  // namespace game

#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "game/characters/Task.h"
#include "game/play/OvoEvent.h"

namespace game {

// The task queue every AI character runs on (enemy, dog, cameras, pets). Put one on the
// character's object, hand it the character's tasks with Init and call Run: it cycles each task
// through start, body and done, keeps looping tasks in rotation, and lets trigger tasks pre-empt
// the running one by priority. Tasks can be added to the front of the rotation or taken out of it
// while it runs; those changes are merged between steps so a step never sees a half-built queue.
class BaseStateMachine : public eng::Component {
public:
    enum class State : int32_t { None = 0, StartTask = 1, DoingTask = 2, DoneTask = 3, OutTrigger = 4 };
    using TaskPtr = std::shared_ptr<Task>;
    using TaskList = std::vector<TaskPtr>;

    class StateMachineOnStateChanged final : public OvoEvent<State> {
    public:
        StateMachineOnStateChanged() = default;
    };
    class StateMachineOnTaskStart final : public OvoEvent<const TaskPtr&> {
    public:
        StateMachineOnTaskStart() = default;
    };

    // Replaces the rotation; the current task and pending changes are left alone.
    void Init(const TaskList& tasks);
    // Restarts the run from StartTask; a task that is still current starts again from scratch.
    virtual void Run();
    // Ends the run and destroys the current task. Listeners are dropped: re-attach them before
    // running again.
    void Stop();
    void RemoveListener();

    void AddTriggerTask(const TaskList& tasks);
    void AddNormalTasks(const TaskList& tasks);
    void RemoveTasks(const TaskList& tasks);
    // The same additions as routines, for callers that want to wait for them inside their own.
    [[nodiscard]] eng::Routine IE_AddTriggerTask(TaskList tasks);
    [[nodiscard]] eng::Routine IE_AddNormalTasks(TaskList tasks);
    [[nodiscard]] eng::Routine IE_RemoveTasks(TaskList tasks);

    [[nodiscard]] virtual bool CanTrigger(State state);

    [[nodiscard]] State curState() const { return state; }
    void SetCurState(State value);

    [[nodiscard]] bool IsCheckingTrigger() const { return isCheckingTrigger; }
    [[nodiscard]] bool IsCheckAddNormalTask() const { return isCheckAddNormalTask; }
    [[nodiscard]] bool IsRemoveTask() const { return isRemoveTask; }

    StateMachineOnStateChanged OnStateChanged;
    StateMachineOnTaskStart OnTaskStart;
    std::deque<TaskPtr> taskQueue;
    TaskPtr curTask;
    // The trigger task chosen by the last successful trigger check.
    TaskPtr curTriggerTask;

private:
    eng::Routine IE_Run();
    eng::Routine StatePipeline(State pipelineState);
    eng::Routine MainState(State mainState);
    bool CheckRemoveTask();
    bool CheckAddNormalTask();
    bool CheckTrigger(State checkState);
    [[nodiscard]] TaskList PendingTriggersAtTopLevel() const;
    bool TakeNextTask();
    void PreemptCurrentTask();
    void RotateOrRelease(const TaskPtr& task);

    State state = State::None;
    TaskList triggerTaskQueue;
    bool isCheckingTrigger = false;
    TaskList addNormalTaskQueue;
    bool isCheckAddNormalTask = false;
    TaskList removeTaskList;
    bool isRemoveTask = false;
};

using StateMachineOnStateChanged = BaseStateMachine::StateMachineOnStateChanged;
using StateMachineOnTaskStart = BaseStateMachine::StateMachineOnTaskStart;

}  // namespace game

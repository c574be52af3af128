#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/characters/BaseStateMachine.h"
#include "game/characters/Task.h"

// Scripted tasks and a frame-stamped trace for the task machine's scenario tests.
namespace task_scenario {

using game::BaseStateMachine;
using game::Task;
using TaskPtr = BaseStateMachine::TaskPtr;

// Lines of "<frame> <who> <what>", e.g. "3 A stop" or "4 state StartTask".
struct Trace {
    std::vector<std::string> lines;
    std::set<std::string> only;  // the kinds of line kept; empty keeps all
    void Add(const std::string& who, const std::string& what);
};

struct Context;
using Action = std::function<void(Context&)>;

// One step of a scripted body. Frames: record "body", then wait that many frames (1 is a plain
// next-frame hand-over). Nested: record "nested", then hand over a whole routine that records
// "inner" on each of its `frames` one-frame steps. Stepped: the same routine, recorded as
// "stepped", stepped through the machine instead. SteppedWait: record "wait", then step a
// MyWaitForSeconds of `frames` and a half frames through the machine. Number: record "number",
// then yield the plain number `frames`. Act: run an action within the step, no wait.
struct BodyStep {
    enum class Kind { Frames, Nested, Stepped, SteppedWait, Number, Act } kind = Kind::Frames;
    int frames = 1;
    Action act;
};
[[nodiscard]] BodyStep Frames(int count = 1);
[[nodiscard]] BodyStep Nested(int count);
[[nodiscard]] BodyStep Stepped(int count);
[[nodiscard]] BodyStep SteppedWait(int count);
[[nodiscard]] BodyStep Number(int value);
[[nodiscard]] BodyStep Act(Action act);
// `count` one-frame steps.
[[nodiscard]] std::vector<BodyStep> Polls(int count);

struct TaskSpec {
    std::string name;
    Task::TaskLoop loop = Task::TaskLoop::Loop;
    Task::TaskPriority priority = Task::TaskPriority::Normal;
    std::vector<BodyStep> body = {Frames()};
    bool baseBody = false;  // keep Task's own body (records nothing)
};

// Records every hook into the trace; its body follows its script and ends with "end".
class ScriptedTask : public Task {
public:
    ScriptedTask(TaskSpec script, Context& context);

    void StartTask() override;
    [[nodiscard]] eng::Routine UpdateTask() override;
    void DoneTask() override;
    void StopTask() override;
    void DestroyTask() override;

    [[nodiscard]] const std::string& Name() const { return script.name; }

private:
    eng::Routine Body();
    eng::Routine Inner(int frames);

    TaskSpec script;
    Context& context;
};

// A machine whose characters cannot be interrupted in the middle of a task body.
class TriggerOutsideBodyMachine : public BaseStateMachine {
public:
    [[nodiscard]] bool CanTrigger(State state) override { return state != State::DoingTask; }
};

struct Context {
    BaseStateMachine* machine = nullptr;
    std::map<std::string, TaskPtr> tasks;
    Trace trace;
    [[nodiscard]] BaseStateMachine::TaskList List(const std::vector<std::string>& names) const;
};

// Actions for scenario scripts.
[[nodiscard]] Action AddTrigger(std::vector<std::string> names);
[[nodiscard]] Action AddNormal(std::vector<std::string> names);
[[nodiscard]] Action Remove(std::vector<std::string> names);
[[nodiscard]] Action InitWith(std::vector<std::string> names);
[[nodiscard]] Action RunMachine();
[[nodiscard]] Action StopMachine();
[[nodiscard]] Action Both(Action first, Action second);

// Runs the frame's scripted actions in its Update, so they land before the frame's routines.
class ScenarioDriver : public eng::Component {
public:
    std::multimap<int, Action> actions;
    Context* context = nullptr;
    void Update() override;
};

[[nodiscard]] const char* StateName(BaseStateMachine::State state);

}  // namespace task_scenario

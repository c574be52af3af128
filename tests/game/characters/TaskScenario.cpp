/*
 * Turns the scripts, actions and trace of a scenario into running behaviour. A ScriptedTask walks
 * its list of body steps as a coroutine and reports hooks and steps to the shared Context's trace,
 * stamped with the frame. ScenarioDriver fires the actions booked for the current frame, and these
 * call the machine with tasks looked up by name in the same Context. A test therefore fills the
 * Context and the driver's action map first, lets the frames run, and then compares the trace
 * lines.
 */
#include "tests/game/characters/TaskScenario.h"

#include <utility>

#include "engine/core/Time.h"
#include "game/characters/SteppedRoutine.h"

namespace task_scenario {

void Trace::Add(const std::string& who, const std::string& what) {
    // State lines carry the state's name as `what`, so they are filtered under the one word
    // "state"; other lines are filtered by `what`. With `only` = {"stop", "state"}, "A stop" and
    // "state DoneTask" stay and "A body" is dropped.
    const std::string kind = who == "state" ? "state" : what;
    if (!only.empty() && !only.count(kind)) return;
    lines.push_back(std::to_string(eng::Time::frameCount()) + " " + who + " " + what);
}

BodyStep Frames(int count) { return BodyStep{BodyStep::Kind::Frames, count, {}}; }
BodyStep Nested(int count) { return BodyStep{BodyStep::Kind::Nested, count, {}}; }
BodyStep Stepped(int count) { return BodyStep{BodyStep::Kind::Stepped, count, {}}; }
BodyStep SteppedWait(int count) { return BodyStep{BodyStep::Kind::SteppedWait, count, {}}; }
BodyStep Number(int value) { return BodyStep{BodyStep::Kind::Number, value, {}}; }
BodyStep Act(Action act) { return BodyStep{BodyStep::Kind::Act, 0, std::move(act)}; }

// Each step records its own "body" line, so Polls(3) leaves three lines where Frames(3) leaves
// one.
std::vector<BodyStep> Polls(int count) { return std::vector<BodyStep>(static_cast<size_t>(count), Frames()); }

ScriptedTask::ScriptedTask(TaskSpec taskSpec, Context& ctx) : script(std::move(taskSpec)), context(ctx) {
    // Read from `script`, because `taskSpec` has already been moved from.
    loop = script.loop;
    priority = script.priority;
}

void ScriptedTask::StartTask() {
    // The base hook must still run: the task's cool-down is counted from it.
    Task::StartTask();
    context.trace.Add(script.name, "start");
}

eng::Routine ScriptedTask::UpdateTask() { return script.baseBody ? Task::UpdateTask() : Body(); }

void ScriptedTask::DoneTask() { context.trace.Add(script.name, "done"); }
void ScriptedTask::StopTask() { context.trace.Add(script.name, "stop"); }
void ScriptedTask::DestroyTask() { context.trace.Add(script.name, "destroy"); }

eng::Routine ScriptedTask::Body() {
    using Kind = BodyStep::Kind;
    for (const BodyStep& step : script.body) {
        switch (step.kind) {
            // Nothing is yielded here, so the next step of the script follows in the same frame.
            case Kind::Act: step.act(context); break;
            case Kind::Nested:
                context.trace.Add(script.name, "nested");
                co_yield Inner(step.frames);
                break;
            case Kind::Stepped:
                context.trace.Add(script.name, "stepped");
                co_yield game::StepThrough(Inner(step.frames));
                break;
            case Kind::SteppedWait:
                context.trace.Add(script.name, "wait");
                // The extra half frame ends the wait between two frames of 1/60 s, where rounding
                // cannot shift it. For 3 the wait is 3.5/60 s: still open after 3 frames, over
                // after 4.
                co_yield game::StepThrough(game::MyWaitForSeconds((static_cast<float>(step.frames) + 0.5f) / 60.f));
                break;
            case Kind::Number:
                context.trace.Add(script.name, "number");
                co_yield step.frames;
                break;
            case Kind::Frames:
                context.trace.Add(script.name, "body");
                if (step.frames <= 1) {
                    co_yield nullptr;
                } else {
                    // Fixed once when the step begins and captured by value: at frame 10 with 3
                    // frames, the wait ends at frame 13.
                    const int until = eng::Time::frameCount() + step.frames;
                    co_yield eng::WaitUntil([until] { return eng::Time::frameCount() >= until; });
                }
                break;
        }
    }
    // Reached only when the script runs out, so a body dropped midway leaves no "end" line.
    context.trace.Add(script.name, "end");
}

eng::Routine ScriptedTask::Inner(int frames) {
    for (int i = 0; i < frames; ++i) {
        context.trace.Add(script.name, "inner");
        co_yield nullptr;
    }
}

// An unknown name makes at() throw, so a misspelt script fails instead of passing a shorter list.
// Order and repeats are kept.
BaseStateMachine::TaskList Context::List(const std::vector<std::string>& names) const {
    BaseStateMachine::TaskList list;
    for (const std::string& name : names) list.push_back(tasks.at(name));
    return list;
}

Action AddTrigger(std::vector<std::string> names) {
    // The names are copied into the action and looked up only when it runs, so tasks may be added
    // to the Context after the script is written.
    return [names](Context& c) { c.machine->AddTriggerTask(c.List(names)); };
}
Action AddNormal(std::vector<std::string> names) {
    return [names](Context& c) { c.machine->AddNormalTasks(c.List(names)); };
}
Action Remove(std::vector<std::string> names) {
    return [names](Context& c) { c.machine->RemoveTasks(c.List(names)); };
}
Action InitWith(std::vector<std::string> names) {
    return [names](Context& c) { c.machine->Init(c.List(names)); };
}
Action RunMachine() {
    return [](Context& c) { c.machine->Run(); };
}
Action StopMachine() {
    return [](Context& c) { c.machine->Stop(); };
}
Action Both(Action first, Action second) {
    return [first, second](Context& c) {
        first(c);
        second(c);
    };
}

void ScenarioDriver::Update() {
    // Takes every action booked for exactly this frame, in the order they were inserted. One
    // booked for a frame that has already passed does not run.
    const auto [from, to] = actions.equal_range(eng::Time::frameCount());
    for (auto it = from; it != to; ++it) it->second(*context);
}

const char* StateName(BaseStateMachine::State state) {
    switch (state) {
        case BaseStateMachine::State::None: return "None";
        case BaseStateMachine::State::StartTask: return "StartTask";
        case BaseStateMachine::State::DoingTask: return "DoingTask";
        case BaseStateMachine::State::DoneTask: return "DoneTask";
        case BaseStateMachine::State::OutTrigger: return "OutTrigger";
    }
    // Reached only for a value outside the enum. The switch has no default, so compilers that
    // check enum switches can report a state left out.
    return "?";
}

}  // namespace task_scenario

// Frame-by-frame scenarios of the task machine. Each scenario scripts tasks and actions, runs the
// machine from frame 0 and compares the trace with one worked out by hand from the machine's
// rules. Timing rules the reasoning leans on:
//  - Run() takes its first step inside the call (frame 0); a State hand-over takes effect in the
//    next frame, so a task with a one-step body starts at F, steps at F+1, ends at F+2, is done at
//    F+3 and the next one starts at F+4.
//  - The merges and the trigger check run after every step of every state; actions scripted at
//    frame k run in that frame's Update, before its routines.
#include <gtest/gtest.h>

#include "tests/game/characters/TaskScenario.h"
#include "tests/support/TestWorld.h"

using namespace task_scenario;

namespace {

using State = BaseStateMachine::State;
constexpr auto Once = Task::TaskLoop::Once;
constexpr auto ForceDone = Task::TaskPriority::ForceDoneOther;
constexpr auto ForceStop = Task::TaskPriority::ForceStopOther;

struct Scenario {
    const char* id;
    std::vector<TaskSpec> tasks;
    std::vector<std::string> initial;  // handed to Init before Run
    std::vector<std::pair<int, Action>> actions;
    int lastFrame;
    std::vector<std::string> expected;
    std::set<std::string> only = {};  // kinds of trace line compared; empty compares all
    bool states = false;              // also trace OnStateChanged
    bool triggerOutsideBody = false;  // a machine whose CanTrigger refuses DoingTask
};

const std::vector<Scenario> kLifecycle = {
    // Each task: start at F, body step F+1, end F+2, done F+3, so A B C start at 0, 4, 8, then A
    // again at 12 because looping tasks go to the back of the queue when done.
    {.id = "LoopingTasksRotateInOrder",
     .tasks = {{.name = "A"}, {.name = "B"}, {.name = "C"}},
     .initial = {"A", "B", "C"},
     .lastFrame = 13,
     .expected = {"0 A start", "0 A onTaskStart", "1 A body", "2 A end", "3 A done", "4 B start", "4 B onTaskStart",
                  "5 B body", "6 B end", "7 B done", "8 C start", "8 C onTaskStart", "9 C body", "10 C end",
                  "11 C done", "12 A start", "12 A onTaskStart", "13 A body"}},
    // The base body waits one frame and ends, so it has the same timing as a one-step body. Every
    // state assignment is heard, each one frame after the hand-over that asked for it.
    {.id = "BaseBodyWaitsOneFrameAndStatesAreAnnounced",
     .tasks = {{.name = "A", .baseBody = true}, {.name = "B", .baseBody = true}},
     .initial = {"A", "B"},
     .lastFrame = 4,
     .expected = {"0 state StartTask", "0 A start", "0 A onTaskStart", "1 state DoingTask", "3 state DoneTask",
                  "3 A done", "4 state StartTask", "4 B start", "4 B onTaskStart"},
     .states = true},
    // One-shot tasks are not put back: each is released as soon as it is done, and after B is done
    // at 7 the queue is empty and the run ends.
    {.id = "OneShotTasksRunOnceThenTheRunEnds",
     .tasks = {{.name = "A", .loop = Once}, {.name = "B", .loop = Once}},
     .initial = {"A", "B"},
     .lastFrame = 14,
     .expected = {"0 A start", "0 A onTaskStart", "1 A body", "2 A end", "3 A done", "3 A destroy", "4 B start",
                  "4 B onTaskStart", "5 B body", "6 B end", "7 B done", "7 B destroy"}},
    // The last task is released once, when the queue runs out; a later Stop has nothing left to
    // release, and a restart with a new queue runs the new task.
    {.id = "TheLastTaskIsReleasedOnceWhenTheQueueRunsOut",
     .tasks = {{.name = "A", .loop = Once}, {.name = "B", .loop = Once}},
     .initial = {"A"},
     .actions = {{5, StopMachine()}, {6, Both(InitWith({"B"}), RunMachine())}, {12, StopMachine()}},
     .lastFrame = 14,
     .expected = {"3 A done", "3 A destroy", "9 B done", "9 B destroy"},
     .only = {"done", "destroy"}},
    // A one-shot task done while another waits is released right then, once: Stop at 6 releases
    // only B, the current one.
    {.id = "AOneShotTaskDoneWhileOthersWaitIsReleasedOnce",
     .tasks = {{.name = "A", .loop = Once}, {.name = "B"}},
     .initial = {"A", "B"},
     .actions = {{6, StopMachine()}},
     .lastFrame = 10,
     .expected = {"0 A start", "3 A done", "3 A destroy", "4 B start", "6 B destroy"},
     .only = {"start", "done", "destroy"}},
    // A is dropped after its run; B alone keeps coming back every four frames.
    {.id = "OneShotDroppedLoopingKept",
     .tasks = {{.name = "A", .loop = Once}, {.name = "B"}},
     .initial = {"A", "B"},
     .lastFrame = 12,
     .expected = {"0 A start", "4 B start", "8 B start", "12 B start"},
     .only = {"start"}},
    // Nothing to take at the first StartTask: the run ends there, the state stays StartTask.
    {.id = "EmptyQueueEndsTheRunAtOnce",
     .tasks = {{.name = "A"}},
     .initial = {},
     .lastFrame = 5,
     .expected = {"0 state StartTask"},
     .states = true},
    // A finished one-shot task is not current any more: running again after a new Init starts B,
    // not A a second time.
    {.id = "RunAfterTheQueueRanOutStartsTheNewTask",
     .tasks = {{.name = "A", .loop = Once}, {.name = "B"}},
     .initial = {"A"},
     .actions = {{6, Both(InitWith({"B"}), RunMachine())}},
     .lastFrame = 10,
     .expected = {"0 A start", "0 A onTaskStart", "1 A body", "2 A end", "3 A done", "3 A destroy", "6 B start",
                  "6 B onTaskStart", "7 B body", "8 B end", "9 B done", "10 B start", "10 B onTaskStart"}},
    // Stop in frame 2's Update: the run ends before A's second step, listeners hear None and are
    // then dropped, A is destroyed and neither done nor stopped; nothing runs afterwards.
    {.id = "StopWhileTheBodyWaitsDestroysTheTask",
     .tasks = {{.name = "A", .body = Polls(3)}, {.name = "B"}},
     .initial = {"A", "B"},
     .actions = {{2, StopMachine()}},
     .lastFrame = 8,
     .expected = {"0 state StartTask", "0 A start", "0 A onTaskStart", "1 state DoingTask", "1 A body",
                  "2 state None", "2 A destroy"},
     .states = true},
    // Stop at 2 destroys A and leaves no current task; Run at 4 takes B from the queue. A was not in
    // the queue while current, so it is gone for good: B and C alternate. The listeners went with
    // Stop, so no onTaskStart after the restart.
    {.id = "StopThenRunResumesTheQueueWithoutListeners",
     .tasks = {{.name = "A", .body = Polls(2)}, {.name = "B", .body = Polls(2)}, {.name = "C", .body = Polls(2)}},
     .initial = {"A", "B", "C"},
     .actions = {{2, StopMachine()}, {4, RunMachine()}},
     .lastFrame = 14,
     .expected = {"0 A start", "0 A onTaskStart", "1 A body", "2 A destroy", "4 B start", "5 B body", "6 B body",
                  "7 B end", "8 B done", "9 C start", "10 C body", "11 C body", "12 C end", "13 C done",
                  "14 B start"}},
    // Run at 2 while A is current: the old run is dropped mid-body and A starts again from
    // scratch (not taken anew from the queue); B follows the restarted A. Assigning StartTask
    // again is announced like any other assignment.
    {.id = "RunAgainRestartsTheCurrentTaskAfresh",
     .tasks = {{.name = "A", .body = Polls(3)}, {.name = "B"}},
     .initial = {"A", "B"},
     .actions = {{2, RunMachine()}},
     .lastFrame = 8,
     .expected = {"0 state StartTask", "0 A start", "0 A onTaskStart", "1 state DoingTask", "1 A body",
                  "2 state StartTask", "2 A start", "2 A onTaskStart", "3 state DoingTask", "3 A body", "4 A body",
                  "5 A body", "6 A end", "7 state DoneTask", "7 A done", "8 state StartTask", "8 B start",
                  "8 B onTaskStart"},
     .states = true},
    // Stop from inside A's second step: the step still runs to its end (the body falls off and
    // records "end"), then the run is over; A is destroyed, never done.
    {.id = "StopFromInsideTheBodyEndsTheRunAfterThatStep",
     .tasks = {{.name = "A", .body = {Frames(), Act([](Context& c) { c.machine->Stop(); })}}, {.name = "B"}},
     .initial = {"A", "B"},
     .lastFrame = 8,
     .expected = {"0 A start", "0 A onTaskStart", "1 A body", "2 A destroy", "2 A end"}},
    // [X] then [Y, Z] added in frame 1, merged after A's step that frame: the queue becomes
    // Y Z X B C, A joins the back when done at 3. Starts every four frames in that order.
    {.id = "NormalAdditionsLatestCallFirst",
     .tasks = {{.name = "A"}, {.name = "B"}, {.name = "C"}, {.name = "X"}, {.name = "Y"}, {.name = "Z"}},
     .initial = {"A", "B", "C"},
     .actions = {{1, Both(AddNormal({"X"}), AddNormal({"Y", "Z"}))}},
     .lastFrame = 24,
     .expected = {"0 A start", "4 Y start", "8 Z start", "12 X start", "16 B start", "20 C start", "24 A start"},
     .only = {"start"}},
    // Removing [A, B] in frame 1 while A runs: A is exempt and rejoins the back when done, B leaves
    // the rotation, so C and A alternate.
    {.id = "RemovalExemptsTheRunningTask",
     .tasks = {{.name = "A"}, {.name = "B"}, {.name = "C"}},
     .initial = {"A", "B", "C"},
     .actions = {{1, Remove({"A", "B"})}},
     .lastFrame = 12,
     .expected = {"0 A start", "3 A done", "4 C start", "7 C done", "8 A start", "11 A done", "12 C start"},
     .only = {"start", "done"}},
    // A is also queued (added in frame 1, merged after that step) when the removal of [A] is
    // checked after its last step at 2: the running task is taken out of the removal list, so the
    // queued copy stays too. A runs twice, then B, C, and A again.
    {.id = "RemovalOfTheRunningTaskSparesItsQueuedCopy",
     .tasks = {{.name = "A"}, {.name = "B"}, {.name = "C"}},
     .initial = {"A", "B", "C"},
     .actions = {{1, AddNormal({"A"})}, {2, Remove({"A"})}},
     .lastFrame = 16,
     .expected = {"0 A start", "4 A start", "8 B start", "12 C start", "16 A start"},
     .only = {"start"}},
    // With nothing to pre-empt them, the two forms cost the same frames: a two-step routine
    // handed over (A) or stepped through (B) runs at F+1 and F+2 and the body goes on at F+3. A
    // stepped wait of two and a half frames (C) is polled at F+1 to F+4 and ends at F+4.
    {.id = "HandedOverAndSteppedRoutinesTakeTheSameFrames",
     .tasks = {{.name = "A", .body = {Nested(2)}}, {.name = "B", .body = {Stepped(2)}}, {.name = "C", .body = {SteppedWait(2)}}},
     .initial = {"A", "B", "C"},
     .lastFrame = 16,
     .expected = {"0 A start", "1 A nested", "1 A inner", "2 A inner", "3 A end", "4 A done", "5 B start",
                  "6 B stepped", "6 B inner", "7 B inner", "8 B end", "9 B done", "10 C start", "11 C wait",
                  "14 C end", "15 C done", "16 A start"},
     .only = {"start", "nested", "stepped", "inner", "wait", "end", "done"}},
    // A body that yields a plain number (3, the value of DoneTask) has handed over a next-frame
    // wait, nothing more: its next step runs at 2 and the task is done only after its end.
    {.id = "ANumberFromTheBodyIsAWaitNotAStateChange",
     .tasks = {{.name = "A", .body = {Number(3), Frames()}}},
     .initial = {"A"},
     .lastFrame = 5,
     .expected = {"0 state StartTask", "0 A start", "0 A onTaskStart", "1 state DoingTask", "1 A number", "2 A body",
                  "3 A end", "4 state DoneTask", "4 A done", "5 state StartTask", "5 A start", "5 A onTaskStart"},
     .states = true},
};

const std::vector<Scenario> kTriggers = {
    // A pre-empted one-shot task is stopped or done as its pre-emptor says and released at once,
    // for good: it never starts again, and Stop at 10 releases only B, then current.
    {.id = "APreemptedOneShotTaskIsStoppedAndReleasedOnce",
     .tasks = {{.name = "A", .loop = Once, .body = Polls(5)},
               {.name = "B"},
               {.name = "T", .loop = Once, .priority = ForceStop}},
     .initial = {"A", "B"},
     .actions = {{2, AddTrigger({"T"})}, {10, StopMachine()}},
     .lastFrame = 14,
     .expected = {"0 A start", "3 A stop", "3 A destroy", "4 T start", "7 T done", "7 T destroy", "8 B start",
                  "10 B destroy"},
     .only = {"start", "stop", "done", "destroy"}},
    {.id = "APreemptedOneShotTaskIsDoneAndReleasedOnce",
     .tasks = {{.name = "A", .loop = Once, .body = Polls(5)},
               {.name = "B"},
               {.name = "T", .loop = Once, .priority = ForceDone}},
     .initial = {"A", "B"},
     .actions = {{2, AddTrigger({"T"})}, {10, StopMachine()}},
     .lastFrame = 14,
     .expected = {"0 A start", "3 A done", "3 A destroy", "4 T start", "7 T done", "7 T destroy", "8 B start",
                  "10 B destroy"},
     .only = {"start", "stop", "done", "destroy"}},
    // T is added in frame 2; A's step that frame is followed by the check, which picks T (200 > 0)
    // and abandons A's body. Frame 3: OutTrigger stops A (not done) and puts it at the back; frame
    // 4: T starts. T is one-shot, so after it is done at 7 the rotation goes on with B, then A.
    {.id = "ForceStopTriggerAbandonsTheBodyAndStopsTheTask",
     .tasks = {{.name = "A", .body = Polls(5)}, {.name = "B"}, {.name = "T", .loop = Once, .priority = ForceStop}},
     .initial = {"A", "B"},
     .actions = {{2, AddTrigger({"T"})}},
     .lastFrame = 12,
     .expected = {"0 A start", "0 A onTaskStart", "1 A body", "2 A body", "3 A stop", "4 T start", "4 T onTaskStart",
                  "5 T body", "6 T end", "7 T done", "7 T destroy", "8 B start", "8 B onTaskStart", "9 B body",
                  "10 B end", "11 B done", "12 A start", "12 A onTaskStart"}},
    // The same with a ForceDoneOther trigger: the pre-empted task is done instead of stopped. The
    // state goes DoingTask -> OutTrigger -> StartTask one frame apart.
    {.id = "ForceDoneTriggerCallsDoneOnThePreemptedTask",
     .tasks = {{.name = "A", .body = Polls(5)}, {.name = "B"}, {.name = "T", .loop = Once, .priority = ForceDone}},
     .initial = {"A", "B"},
     .actions = {{2, AddTrigger({"T"})}},
     .lastFrame = 5,
     .expected = {"0 state StartTask", "0 A start", "1 state DoingTask", "1 A body", "2 A body", "3 state OutTrigger",
                  "3 A done", "4 state StartTask", "4 T start", "5 state DoingTask", "5 T body"},
     .only = {"state", "start", "body", "done", "stop"},
     .states = true},
    // E (100) added at 2 while D (100) runs: no level above D's own qualifies, E is dropped. Had it
    // been kept, it would pre-empt the Normal task B right after B's start at 6.
    {.id = "ForceDoneTriggerDiscardedWhileAForceDoneTaskRuns",
     .tasks = {{.name = "D", .loop = Once, .priority = ForceDone, .body = Polls(3)},
               {.name = "B", .body = Polls(3)},
               {.name = "E", .loop = Once, .priority = ForceDone}},
     .initial = {"D", "B"},
     .actions = {{2, AddTrigger({"E"})}},
     .lastFrame = 12,
     .expected = {"0 D start", "5 D done", "6 B start", "11 B done", "12 B start"},
     .only = {"start", "done", "stop"}},
    // S (200) added at 2 while D (100) runs: picked at 2, D stopped at 3, S starts at 4, and D
    // (looping) comes back after S.
    {.id = "ForceStopTriggerPreemptsAForceDoneTask",
     .tasks = {{.name = "D", .priority = ForceDone, .body = Polls(4)},
               {.name = "S", .loop = Once, .priority = ForceStop}},
     .initial = {"D"},
     .actions = {{2, AddTrigger({"S"})}},
     .lastFrame = 8,
     .expected = {"0 D start", "1 D body", "2 D body", "3 D stop", "4 S start", "5 S body", "6 S end", "7 S done",
                  "8 D start"},
     .only = {"start", "body", "end", "done", "stop"}},
    // Two calls, T1 then T2, before the check at 2: the queue is [T2, T1], the back (T1, the older)
    // is chosen and T2 dropped. Were T2 kept, it would pre-empt A again right after A's start at 8
    // instead of letting A step at 9.
    {.id = "SameLevelFromTwoCallsTheOlderWins",
     .tasks = {{.name = "A", .body = Polls(4)},
               {.name = "T1", .loop = Once, .priority = ForceStop},
               {.name = "T2", .loop = Once, .priority = ForceStop}},
     .initial = {"A"},
     .actions = {{2, Both(AddTrigger({"T1"}), AddTrigger({"T2"}))}},
     .lastFrame = 9,
     .expected = {"0 A start", "1 A body", "2 A body", "3 A stop", "4 T1 start", "5 T1 body", "6 T1 end",
                  "7 T1 done", "8 A start", "9 A body"},
     .only = {"start", "body", "end", "done", "stop"}},
    // One call [T1, T2]: the queue is [T1, T2] and the last of the list, T2, is chosen.
    {.id = "SameLevelFromOneCallTheLastOfTheListWins",
     .tasks = {{.name = "A", .body = Polls(4)},
               {.name = "T1", .loop = Once, .priority = ForceStop},
               {.name = "T2", .loop = Once, .priority = ForceStop}},
     .initial = {"A"},
     .actions = {{2, AddTrigger({"T1", "T2"})}},
     .lastFrame = 9,
     .expected = {"0 A start", "1 A body", "2 A body", "3 A stop", "4 T2 start", "5 T2 body", "6 T2 end",
                  "7 T2 done", "8 A start", "9 A body"},
     .only = {"start", "body", "end", "done", "stop"}},
    // [S (200), E (100)] while a Normal task runs: the 200 level qualifies first and E, at a lower
    // level, is dropped; kept, it would pre-empt A after A's restart at 8.
    {.id = "LowerLevelTriggerDroppedWhenAHigherOneIsChosen",
     .tasks = {{.name = "A", .body = Polls(4)},
               {.name = "S", .loop = Once, .priority = ForceStop},
               {.name = "E", .loop = Once, .priority = ForceDone}},
     .initial = {"A"},
     .actions = {{2, AddTrigger({"S", "E"})}},
     .lastFrame = 9,
     .expected = {"0 A start", "1 A body", "2 A body", "3 A stop", "4 S start", "5 S body", "6 S end", "7 S done",
                  "8 A start", "9 A body"},
     .only = {"start", "body", "end", "done", "stop"}},
    // A Normal trigger never pre-empts a running task: A runs its course undisturbed and N never
    // starts.
    {.id = "NormalTriggerDiscardedWhileATaskRuns",
     .tasks = {{.name = "A", .body = Polls(3)}, {.name = "N", .loop = Once}},
     .initial = {"A"},
     .actions = {{2, AddTrigger({"N"})}},
     .lastFrame = 8,
     .expected = {"0 A start", "1 A body", "2 A body", "3 A body", "4 A end", "5 A done", "6 A start", "7 A body",
                  "8 A body"},
     .only = {"start", "body", "end", "done", "stop"}},
    // T added at 4, the frame B starts: the check right after B's StartTask picks it, so B is
    // stopped at 5 without its body ever running, and rejoins the queue behind A.
    {.id = "TriggerAddedWhileATaskStartsPreemptsItRightAway",
     .tasks = {{.name = "A"}, {.name = "B"}, {.name = "T", .loop = Once, .priority = ForceStop}},
     .initial = {"A", "B"},
     .actions = {{4, AddTrigger({"T"})}},
     .lastFrame = 10,
     .expected = {"0 A start", "0 A onTaskStart", "1 A body", "2 A end", "3 A done", "4 B start", "4 B onTaskStart",
                  "5 B stop", "6 T start", "6 T onTaskStart", "7 T body", "8 T end", "9 T done", "9 T destroy",
                  "10 A start", "10 A onTaskStart"}},
    // A's first step hands over a nested routine of three one-frame steps (frames 1-3, its end at
    // 4). T arrives at 2 but no check runs until the body's next step at 4, right after the nested
    // routine ends: only then is T picked; A is stopped at 5 and T starts at 6.
    {.id = "TriggerAddedDuringANestedRoutineWaitsForItsEnd",
     .tasks = {{.name = "A", .body = {Nested(3), Frames()}}, {.name = "T", .loop = Once, .priority = ForceStop}},
     .initial = {"A"},
     .actions = {{2, AddTrigger({"T"})}},
     .lastFrame = 10,
     .expected = {"0 A start", "0 A onTaskStart", "1 A nested", "1 A inner", "2 A inner", "3 A inner", "4 A body",
                  "5 A stop", "6 T start", "6 T onTaskStart", "7 T body", "8 T end", "9 T done", "9 T destroy",
                  "10 A start", "10 A onTaskStart"}},
    // The same routine stepped through the machine instead: the check after its step at 2 picks
    // T, so A is stopped at 3 (two frames earlier than when handed over) and T starts at 4.
    {.id = "TriggerAddedDuringASteppedRoutineActsAtItsNextStep",
     .tasks = {{.name = "A", .body = {Stepped(3), Frames()}}, {.name = "T", .loop = Once, .priority = ForceStop}},
     .initial = {"A"},
     .actions = {{2, AddTrigger({"T"})}},
     .lastFrame = 8,
     .expected = {"0 A start", "0 A onTaskStart", "1 A stepped", "1 A inner", "2 A inner", "3 A stop", "4 T start",
                  "4 T onTaskStart", "5 T body", "6 T end", "7 T done", "7 T destroy", "8 A start", "8 A onTaskStart"}},
    // A stepped wait of three and a half frames (it would end at 5) is polled every frame: T,
    // added at 3, is picked by the check after that frame's poll; A is stopped at 4.
    {.id = "TriggerAddedDuringASteppedWaitActsAtItsNextPoll",
     .tasks = {{.name = "A", .body = {SteppedWait(3), Frames()}}, {.name = "T", .loop = Once, .priority = ForceStop}},
     .initial = {"A"},
     .actions = {{3, AddTrigger({"T"})}},
     .lastFrame = 9,
     .expected = {"0 A start", "1 A wait", "4 A stop", "5 T start", "6 T body", "7 T end", "8 T done", "9 A start"},
     .only = {"start", "wait", "body", "end", "done", "stop"}},
    // A looping trigger task joins the normal rotation once done: T (100) pre-empts A at 1, A is
    // done at 2 and queued, T runs 3-6 and is queued behind A, then A and T alternate.
    {.id = "LoopingTriggerTaskJoinsTheRotation",
     .tasks = {{.name = "A"}, {.name = "T", .priority = ForceDone}},
     .initial = {"A"},
     .actions = {{1, AddTrigger({"T"})}},
     .lastFrame = 11,
     .expected = {"0 A start", "2 A done", "3 T start", "6 T done", "7 A start", "10 A done", "11 T start"},
     .only = {"start", "done", "stop"}},
    // A machine that refuses checks in DoingTask keeps T pending through A's body (frames 1-4); the
    // check after the DoneTask step at 5 (which already took A again as the next task) picks it,
    // so the not-yet-started A is stopped at 6 and T starts at 7.
    {.id = "CanTriggerFalseKeepsTheTriggerPending",
     .tasks = {{.name = "A", .body = Polls(3)}, {.name = "T", .loop = Once, .priority = ForceStop}},
     .initial = {"A"},
     .actions = {{1, AddTrigger({"T"})}},
     .lastFrame = 11,
     .expected = {"0 A start", "1 A body", "2 A body", "3 A body", "4 A end", "5 A done", "6 A stop", "7 T start",
                  "8 T body", "9 T end", "10 T done", "11 A start"},
     .only = {"start", "body", "end", "done", "stop"},
     .triggerOutsideBody = true},
    // The check at 2 drops E and leaves isCheckingTrigger set. S, added at 3 while D's body waits
    // (until 5), keeps retrying; the check after D's step at 5 finds no pending task and clears the
    // flag; S gets in by the end of frame 6's routine phase whatever the routines' order, the check
    // at 6 picks it, D is stopped at 7 and S starts at 8 (one step later than had the flag been
    // cleared at 2, when the check at 5 would have picked it).
    {.id = "ACheckThatDropsEverythingHoldsTheNextAdditionUntilTheNextCheck",
     .tasks = {{.name = "D", .priority = ForceDone, .body = {Frames(), Frames(3), Frames(), Frames()}},
               {.name = "E", .loop = Once, .priority = ForceDone},
               {.name = "S", .loop = Once, .priority = ForceStop}},
     .initial = {"D"},
     .actions = {{2, AddTrigger({"E"})}, {3, AddTrigger({"S"})}},
     .lastFrame = 12,
     .expected = {"0 D start", "1 D body", "2 D body", "5 D body", "6 D body", "7 D stop", "8 S start", "9 S body",
                  "10 S end", "11 S done", "12 D start"},
     .only = {"start", "body", "end", "done", "stop"}},
};

void PrintTo(const Scenario& s, std::ostream* os) { *os << s.id; }

class TaskMachineScenario : public testing_support::TestWorld, public ::testing::WithParamInterface<Scenario> {
protected:
    Context context;
};

TEST_P(TaskMachineScenario, TraceFollowsTheRules) {
    const Scenario& s = GetParam();
    eng::GameObject& character = world().CreateGameObject("character");
    BaseStateMachine& machine =
        s.triggerOutsideBody ? static_cast<BaseStateMachine&>(character.AddComponent<TriggerOutsideBodyMachine>())
                             : character.AddComponent<BaseStateMachine>();
    context.machine = &machine;
    context.trace.only = s.only;
    for (const TaskSpec& task : s.tasks) context.tasks[task.name] = std::make_shared<ScriptedTask>(task, context);
    auto& driver = character.AddComponent<ScenarioDriver>();
    driver.context = &context;
    for (const auto& [frame, action] : s.actions) driver.actions.emplace(frame, action);

    machine.OnTaskStart.AddListener([this](const TaskPtr& task) {
        context.trace.Add(static_cast<const ScriptedTask&>(*task).Name(), "onTaskStart");
    });
    if (s.states)
        machine.OnStateChanged.AddListener([this](State state) { context.trace.Add("state", StateName(state)); });

    machine.Init(context.List(s.initial));
    machine.Run();
    Step(s.lastFrame);
    EXPECT_EQ(context.trace.lines, s.expected);
}

std::string ScenarioName(const ::testing::TestParamInfo<Scenario>& info) { return info.param.id; }

INSTANTIATE_TEST_SUITE_P(Lifecycle, TaskMachineScenario, ::testing::ValuesIn(kLifecycle), ScenarioName);
INSTANTIATE_TEST_SUITE_P(Triggers, TaskMachineScenario, ::testing::ValuesIn(kTriggers), ScenarioName);

}  // namespace

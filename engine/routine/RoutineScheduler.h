#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace eng {

class EngineServices;

// Drives started routines once per frame, after Update. Rules the game relies on:
//  - StartRoutine runs the first step inside the call.
//  - Every wait is first checked in the next frame's routine phase; a next-frame wait resumes then,
//    timed waits when their clock has reached the end (scaled waits freeze while the time scale
//    is 0, real-time waits do not), polled waits when KeepWaiting() turns false.
//  - A nested routine (co_yield Inner()) starts at once and belongs to its parent: the parent resumes
//    in the same frame the nested one finishes, and stopping the parent stops it too.
//  - Waiting on a handle resumes in the first routine phase after that routine has finished.
//  - Deactivating or destroying the owner's object stops its routines; an exception inside a routine
//    is logged and stops it.
class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    [[nodiscard]] static RoutineScheduler* CurrentOrNull();
    [[nodiscard]] static RoutineScheduler& Current();

    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component& owner);
    [[nodiscard]] bool IsRunning(RoutineHandle handle) const;
    [[nodiscard]] size_t RunningCount() const { return runningCount; }

    // The routine phase of a frame.
    void Tick();
    // Called by the World for components leaving the active hierarchy or dying.
    void OnOwnerDeactivated(const Component& owner);

private:
    enum class Kind : uint8_t { Free, NextFrame, Scaled, Real, Custom, Predicate, Child, Handle };

    struct Entry {
        Routine routine;
        Ref<Component> owner;
        const Component* ownerKey = nullptr;
        double until = 0.0;
        int yieldFrame = 0;
        int parent = -1;
        int child = -1;
        RoutineHandle waitingOn{};
        uint32_t generation = 0;
        Kind kind = Kind::Free;
        bool running = false;
        bool stopRequested = false;
    };

    int Allocate(Component* owner);
    // `frame` is the frame the step runs in (a wait is first checked in a later one).
    void Step(int index, int frame);
    void Arm(int index, int frame);
    void ArmNested(int index, int frame);
    static void ArmWait(Entry& e);
    [[nodiscard]] static bool PolledWaitOver(const WaitValue& v);
    void Finish(int index, bool resumeParent);
    [[nodiscard]] bool Ready(Entry& e, int frame, double now, double realNow) const;
    void Untrack(const Entry& e, int index);

    EngineServices* home;  // the services this scheduler is current in
    std::vector<Entry> entries;
    std::vector<int> freeList;
    std::unordered_map<const Component*, std::vector<int>> byOwner;
    size_t runningCount = 0;
    uint32_t nextGeneration = 1;
};

// Starts a routine owned by `owner`; it stops when owner's object is deactivated or destroyed.
RoutineHandle StartRoutine(Component& owner, Routine routine);
void StopRoutine(RoutineHandle handle);
void StopAllRoutines(Component& owner);

}  // namespace eng

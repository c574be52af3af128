/*
 * Runs coroutines as entries in a slot table. Start allocates a slot and steps it at once; Step
 * resumes the coroutine, then either arms the wait it yielded or finishes it, and Tick later steps
 * the entries whose wait is over. A nested routine gets a slot of its own, linked to its parent
 * both ways, and its end steps the parent directly. Stepping can start more routines and grow the
 * table, so code here goes back to the index after a step instead of keeping an Entry reference.
 * Handles pair a slot with a generation, which tells a reused slot from the routine that held it
 * before.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/EngineServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace eng {
namespace {

// The current App's scheduler.
struct SchedulerSlot {
    RoutineScheduler* scheduler = nullptr;
};

// Builds one visitor from several lambdas, one per wait type.
template <typename... Fs>
struct Overloaded : Fs... {
    using Fs::operator()...;
};
template <typename... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

}  // namespace

// The services are remembered so that the destructor clears the slot it filled, even if other
// services are current by then.
RoutineScheduler::RoutineScheduler() : home(&EngineServices::Current()) {
    home->Get<SchedulerSlot>().scheduler = this;
    // This only delays the first regrowth; entries still move once more than 64 slots are needed.
    entries.reserve(64);
}

RoutineScheduler::~RoutineScheduler() {
    RoutineScheduler*& current = home->Get<SchedulerSlot>().scheduler;
    // A scheduler created later in the same services may have taken the slot over, and must keep
    // it.
    if (current == this) current = nullptr;
}

RoutineScheduler* RoutineScheduler::CurrentOrNull() { return EngineServices::Current().Get<SchedulerSlot>().scheduler; }

RoutineScheduler& RoutineScheduler::Current() {
    RoutineScheduler* current = CurrentOrNull();
    if (!current) {
        Log::Error("No routine scheduler exists");
        std::abort();
    }
    return *current;
}

// Reuses the most recently freed slot or appends one, and resets the links and flags left by its
// last routine. May grow the table, so references to entries must be taken after it returns.
int RoutineScheduler::Allocate(Component* owner) {
    int index;
    if (!freeList.empty()) {
        index = freeList.back();
        freeList.pop_back();
    } else {
        index = static_cast<int>(entries.size());
        entries.emplace_back();
    }
    Entry& e = entries[static_cast<size_t>(index)];
    e.owner = Ref<Component>(owner);
    // The raw pointer serves as the byOwner key and records that there was an owner at all; it is
    // never dereferenced, so it can outlive the component.
    e.ownerKey = owner;
    e.parent = -1;
    e.child = -1;
    e.waitingOn = {};
    // A new number per use makes old handles go stale: if slot 3 ran as generation 7 and is reused
    // as 8, handle {3, 7} no longer matches. Counting starts at 1 because 0 means no routine.
    e.generation = nextGeneration++;
    e.kind = Kind::NextFrame;
    e.running = false;
    e.stopRequested = false;
    if (owner) byOwner[owner].push_back(index);
    ++runningCount;
    return index;
}

// A null owner is allowed and leaves the routine tied to no component. An empty routine or an
// inactive owner gives back the none handle. The returned handle may already be finished, as the
// first step can run to the end.
RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine.Valid()) return {};
    if (owner && !owner->gameObject().activeInHierarchy()) {
        Log::Warning("Routine couldn't be started because the game object '{}' is inactive", owner->name());
        return {};
    }
    const int index = Allocate(owner);
    Entry& e = entries[static_cast<size_t>(index)];
    e.routine = std::move(routine);
    const RoutineHandle handle{static_cast<uint32_t>(index), e.generation};
    Step(index, Time::frameCount());
    return handle;
}

void RoutineScheduler::Step(int index, int frame) {
    Entry* e = &entries[static_cast<size_t>(index)];
    // While this is set, Finish marks the entry instead of destroying a coroutine frame that is
    // still executing.
    e->running = true;
    bool alive = false;
    try {
        alive = e->routine.MoveNext();
    } catch (const std::exception& ex) {
        Log::Error("Exception in routine: {}", ex.what());
    } catch (...) {
        Log::Error("Exception in routine");
    }
    e = &entries[static_cast<size_t>(index)];  // the step may have started routines and grown the table
    e->running = false;
    // Checked before the result, so a routine stopped during its own step is neither armed again
    // nor allowed to resume its parent. One that threw takes the path below like one that ended,
    // and its parent resumes.
    if (e->stopRequested) {
        Finish(index, false);
        return;
    }
    if (!alive) {
        Finish(index, true);
        return;
    }
    Arm(index, frame);
}

void RoutineScheduler::Arm(int index, int frame) {
    Entry& e = entries[static_cast<size_t>(index)];
    e.yieldFrame = frame;
    if (std::holds_alternative<Routine>(e.routine.Current())) {
        ArmNested(index, frame);
        return;
    }
    ArmWait(e);
}

void RoutineScheduler::ArmNested(int index, int frame) {
    Routine nested = std::move(std::get<Routine>(entries[static_cast<size_t>(index)].routine.TakeCurrent()));
    const int child = Allocate(entries[static_cast<size_t>(index)].owner.Get());
    // Taken only now because Allocate may have moved the table.
    Entry& parent = entries[static_cast<size_t>(index)];
    Entry& c = entries[static_cast<size_t>(child)];
    c.routine = std::move(nested);
    c.parent = index;
    // The link must be complete before the child is stepped: a child that ends in its first step
    // reaches the parent through Finish, which checks both fields.
    parent.kind = Kind::Child;
    parent.child = child;
    Step(child, frame);
}

void RoutineScheduler::ArmWait(Entry& e) {
    // Tagged values and next-frame waits fall through to the last case: they resume next frame.
    std::visit(Overloaded{
                   [&e](const WaitForSeconds& w) {
                       e.kind = Kind::Scaled;
                       // The end time is fixed on handing over: 0.5 s yielded at time 2.0 gives
                       // 2.5. A wait of zero or less has already elapsed, yet still resumes no
                       // earlier than the next frame.
                       e.until = Time::timeAsDouble() + w.seconds;
                   },
                   [&e](const WaitForSecondsRealtime& w) {
                       e.kind = Kind::Real;
                       e.until = Time::unscaledTimeAsDouble() + w.seconds;
                   },
                   [&e](CustomYieldInstruction*) { e.kind = Kind::Custom; },
                   [&e](const std::shared_ptr<CustomYieldInstruction>&) { e.kind = Kind::Custom; },
                   [&e](const WaitUntil&) { e.kind = Kind::Predicate; },
                   [&e](const WaitWhile&) { e.kind = Kind::Predicate; },
                   [&e](const RoutineHandle& h) {
                       e.kind = Kind::Handle;
                       e.waitingOn = h;
                   },
                   [&e](const auto&) { e.kind = Kind::NextFrame; },
               },
               e.routine.Current());
}

bool RoutineScheduler::Ready(Entry& e, int frame, double now, double realNow) const {
    // Keeps a wait yielded in frame 10 from being checked before frame 11, even if its slot is
    // visited later in the same Tick.
    if (frame <= e.yieldFrame) return false;
    switch (e.kind) {
        case Kind::NextFrame: return true;
        case Kind::Scaled: return now >= e.until;
        case Kind::Real: return realNow >= e.until;
        case Kind::Custom:
        case Kind::Predicate: return PolledWaitOver(e.routine.Current());
        case Kind::Handle: return !IsRunning(e.waitingOn);
        default: return false;
    }
}

// Asks the wait object or predicate itself, so it may run game code. Each typed lambda is
// preferred over the generic one for its own type.
bool RoutineScheduler::PolledWaitOver(const WaitValue& v) {
    return std::visit(Overloaded{
                          [](CustomYieldInstruction* w) { return !w->KeepWaiting(); },
                          [](const std::shared_ptr<CustomYieldInstruction>& w) { return !w->KeepWaiting(); },
                          [](const WaitUntil& w) { return w.predicate(); },
                          [](const WaitWhile& w) { return !w.predicate(); },
                          [](const auto&) { return true; },
                      },
                      v);
}

void RoutineScheduler::Tick() {
    const int frame = Time::frameCount();
    const double now = Time::timeAsDouble();
    const double realNow = Time::unscaledTimeAsDouble();
    // Slots appended during this pass are left for the next one; freed slots reused during it may
    // still be visited, and Ready turns them away by frame.
    const size_t n = entries.size();
    for (size_t i = 0; i < n; ++i) {
        Entry& e = entries[i];
        // Entries of kind Child are parents waiting on a nested routine; Finish resumes them, not
        // this loop.
        if (e.kind == Kind::Free || e.kind == Kind::Child || e.running) continue;
        // The key is set but the reference is empty, so the owner is gone. Finishing a nested
        // entry this way ends its waiting parents too.
        if (e.ownerKey && !e.owner) {
            Finish(static_cast<int>(i), false);
            continue;
        }
        if (Ready(e, frame, now, realNow)) Step(static_cast<int>(i), frame);
    }
}

void RoutineScheduler::Untrack(const Entry& e, int index) {
    if (!e.ownerKey) return;
    auto it = byOwner.find(e.ownerKey);
    if (it == byOwner.end()) return;
    auto& list = it->second;
    list.erase(std::remove(list.begin(), list.end(), index), list.end());
    if (list.empty()) byOwner.erase(it);
}

// Frees an entry along with the nested routines below it. With resumeParent the waiting parent is
// stepped right away, in the same frame; without it the parent is finished as well, so a stop
// travels up the chain.
void RoutineScheduler::Finish(int index, bool resumeParent) {
    Entry& e = entries[static_cast<size_t>(index)];
    if (e.kind == Kind::Free) return;
    // A routine still inside its step (or waiting on a nested one that is) may be using the frames of
    // the whole chain: mark it all and let the running step's end finish it.
    bool chainRunning = false;
    for (int i = index; i >= 0; i = entries[static_cast<size_t>(i)].kind == Kind::Child ? entries[static_cast<size_t>(i)].child : -1)
        chainRunning = chainRunning || entries[static_cast<size_t>(i)].running;
    if (chainRunning) {
        for (int i = index; i >= 0; i = entries[static_cast<size_t>(i)].kind == Kind::Child ? entries[static_cast<size_t>(i)].child : -1)
            entries[static_cast<size_t>(i)].stopRequested = true;
        return;
    }
    const int child = e.kind == Kind::Child ? e.child : -1;
    const int parent = e.parent;
    Untrack(e, index);
    // Marked free before the coroutine frame is destroyed, because that runs the destructors of
    // its locals: to them the handle already reads as finished, and a repeated Finish returns at
    // the top.
    e.kind = Kind::Free;
    e.generation = 0;
    e.owner = nullptr;
    e.ownerKey = nullptr;
    e.routine.Reset();
    freeList.push_back(index);
    --runningCount;
    if (child >= 0) {
        // Detached first, so that the child's own Finish does not come back up to this entry.
        entries[static_cast<size_t>(child)].parent = -1;
        Finish(child, false);
    }
    if (parent >= 0 && resumeParent) {
        Entry& p = entries[static_cast<size_t>(parent)];
        if (p.kind == Kind::Child && p.child == index) {
            // The parent's kind stays Child until its step ends, so clearing the index stops chain
            // walks here instead of leading them into the freed slot.
            p.child = -1;
            Step(parent, Time::frameCount());
        }
    } else if (parent >= 0) {
        Entry& p = entries[static_cast<size_t>(parent)];
        if (p.kind == Kind::Child && p.child == index) Finish(parent, false);
    }
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!IsRunning(handle)) return;
    int index = static_cast<int>(handle.index);
    // Stopping a nested routine from outside ends its whole chain, like stopping the routine that
    // started it.
    while (entries[static_cast<size_t>(index)].parent >= 0) index = entries[static_cast<size_t>(index)].parent;
    Finish(index, false);
}

void RoutineScheduler::StopAll(const Component& owner) {
    auto it = byOwner.find(&owner);
    if (it == byOwner.end()) return;
    // A copy, because Finish removes indices from the tracked list and may erase it altogether.
    const std::vector<int> indices = it->second;
    for (int index : indices) {
        const Entry& e = entries[static_cast<size_t>(index)];
        // Outermost routines go first and take their nested ones with them, hence the check for
        // slots already freed. The second loop catches what is left; for an entry that is mid-step
        // it merely repeats the stop mark.
        if (e.kind != Kind::Free && e.ownerKey == &owner && e.parent < 0) Finish(index, false);
    }
    for (int index : indices) {
        const Entry& e = entries[static_cast<size_t>(index)];
        if (e.kind != Kind::Free && e.ownerKey == &owner) Finish(index, false);
    }
}

void RoutineScheduler::OnOwnerDeactivated(const Component& owner) { StopAll(owner); }

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    if (handle.IsNone() || handle.index >= entries.size()) return false;
    const Entry& e = entries[handle.index];
    // A routine marked for stopping counts as ended at once, though its frame lives until the
    // running step returns.
    return e.kind != Kind::Free && e.generation == handle.generation && !e.stopRequested;
}

RoutineHandle StartRoutine(Component& owner, Routine routine) {
    return RoutineScheduler::Current().Start(&owner, std::move(routine));
}

// Without a scheduler, stopping does nothing, whereas StartRoutine aborts.
void StopRoutine(RoutineHandle handle) {
    if (auto* s = RoutineScheduler::CurrentOrNull()) s->Stop(handle);
}

void StopAllRoutines(Component& owner) {
    if (auto* s = RoutineScheduler::CurrentOrNull()) s->StopAll(owner);
}

}  // namespace eng

/*
 * Runs routines from a table of reusable slots. Start fills a slot and runs the first step at
 * once; after that Step resumes a routine, Arm records what it yielded, and Tick asks Ready
 * whether that wait is over. Finish frees a slot and follows the parent and child links, so that
 * nested routines end or resume together. A step can start or stop other routines, so references
 * into entries must be fetched again after it.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace eng {
namespace {
RoutineScheduler* currentScheduler = nullptr;
}

RoutineScheduler::RoutineScheduler() {
    currentScheduler = this;
    entries.reserve(64);
}

RoutineScheduler::~RoutineScheduler() {
    // Destroying an older scheduler must not clear the pointer to the one that replaced it.
    if (currentScheduler == this) currentScheduler = nullptr;
}

RoutineScheduler* RoutineScheduler::CurrentOrNull() { return currentScheduler; }

RoutineScheduler& RoutineScheduler::Current() {
    if (!currentScheduler) {
        Log::Error("No routine scheduler exists");
        std::abort();
    }
    return *currentScheduler;
}

// Reuses the most recently freed slot or grows the table, which can invalidate references into
// entries. The caller sets the routine itself. A null owner is allowed and is not tracked in
// byOwner.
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
    e.ownerKey = owner;
    e.parent = -1;
    e.child = -1;
    e.waitingOn = {};
    // Each use of a slot gets a new number: once slot 3 with generation 7 is freed and reused as
    // generation 8, the old handle {3, 7} no longer matches.
    e.generation = nextGeneration++;
    e.kind = Kind::NextFrame;
    e.running = false;
    e.stopRequested = false;
    if (owner) byOwner[owner].push_back(index);
    ++runningCount;
    return index;
}

// Returns an empty handle for an invalid routine or an inactive owner. Otherwise the routine may
// already be finished on return, because the first step can run it to its end.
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
    Step(index);
    return handle;
}

void RoutineScheduler::Step(int index) {
    Entry* e = &entries[static_cast<size_t>(index)];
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
    // Checked before alive, so a routine stopped during its own last step does not resume its
    // parent. A throw leaves alive false and ends the routine like a normal finish.
    if (e->stopRequested) {
        Finish(index, false);
        return;
    }
    if (!alive) {
        Finish(index, true);
        return;
    }
    Arm(index);
}

void RoutineScheduler::Arm(int index) {
    Entry& e = entries[static_cast<size_t>(index)];
    const WaitValue& v = e.routine.Current();
    e.yieldFrame = Time::frameCount();
    // The case numbers are positions in the WaitValue variant. Ready tests 3 and 5 in the same
    // way, so reordering the alternatives would break both.
    switch (v.index()) {
        case 1: e.kind = Kind::Scaled; e.until = Time::timeAsDouble() + std::get<WaitForSeconds>(v).seconds; break;
        case 2:
            e.kind = Kind::Real;
            e.until = Time::unscaledTimeAsDouble() + std::get<WaitForSecondsRealtime>(v).seconds;
            break;
        case 3:
        case 4: e.kind = Kind::Custom; break;
        case 5:
        case 6: e.kind = Kind::Predicate; break;
        case 7: {
            // The nested routine is moved out first, because Allocate may reallocate entries and
            // leave e and v dangling. The links are set before Step, since a child that finishes
            // in its first step resumes the parent through them.
            Routine nested = std::move(std::get<Routine>(e.routine.TakeCurrent()));
            const int child = Allocate(e.owner.Get());
            Entry& parent = entries[static_cast<size_t>(index)];
            Entry& c = entries[static_cast<size_t>(child)];
            c.routine = std::move(nested);
            c.parent = index;
            parent.kind = Kind::Child;
            parent.child = child;
            Step(child);
            return;
        }
        case 8: e.kind = Kind::Handle; e.waitingOn = std::get<RoutineHandle>(v); break;
        default: e.kind = Kind::NextFrame; break;
    }
}

bool RoutineScheduler::Ready(Entry& e, int frame, double now, double realNow) const {
    // A wait yielded in frame 10 is first looked at in frame 11, even when its time is zero or its
    // predicate already holds.
    if (frame <= e.yieldFrame) return false;
    const WaitValue& v = e.routine.Current();
    switch (e.kind) {
        case Kind::NextFrame: return true;
        case Kind::Scaled: return now >= e.until;
        case Kind::Real: return realNow >= e.until;
        case Kind::Custom:
            if (v.index() == 3) return !std::get<CustomYieldInstruction*>(v)->KeepWaiting();
            return !std::get<std::shared_ptr<CustomYieldInstruction>>(v)->KeepWaiting();
        case Kind::Predicate:
            if (v.index() == 5) return std::get<WaitUntil>(v).predicate();
            return !std::get<WaitWhile>(v).predicate();
        case Kind::Handle: return !IsRunning(e.waitingOn);
        default: return false;
    }
}

void RoutineScheduler::Tick() {
    const int frame = Time::frameCount();
    const double now = Time::timeAsDouble();
    const double realNow = Time::unscaledTimeAsDouble();
    // Slots appended during the loop wait for the next frame. A freed slot that is reused further
    // along is still visited, but its yieldFrame holds it back.
    const size_t n = entries.size();
    for (size_t i = 0; i < n; ++i) {
        Entry& e = entries[i];
        if (e.kind == Kind::Free || e.kind == Kind::Child || e.running) continue;
        // An ownerKey with a dead Ref means the owner was destroyed; a routine started without an
        // owner has no key and passes.
        if (e.ownerKey && !e.owner) {
            Finish(static_cast<int>(i), false);
            continue;
        }
        if (Ready(e, frame, now, realNow)) Step(static_cast<int>(i));
    }
}

// Finds the owner's list by address without dereferencing it, so this also works after the
// component is gone.
void RoutineScheduler::Untrack(const Entry& e, int index) {
    if (!e.ownerKey) return;
    auto it = byOwner.find(e.ownerKey);
    if (it == byOwner.end()) return;
    auto& list = it->second;
    list.erase(std::remove(list.begin(), list.end(), index), list.end());
    if (list.empty()) byOwner.erase(it);
}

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
    // Marked free before the reset, so a Finish on this slot during the reset returns at once. The
    // slot enters freeList only afterwards and cannot be reused too early.
    e.kind = Kind::Free;
    e.generation = 0;
    e.owner = nullptr;
    e.ownerKey = nullptr;
    e.routine.Reset();
    freeList.push_back(index);
    --runningCount;
    if (child >= 0) {
        // Unlinked first, so the child's own Finish does not come back up to this slot.
        entries[static_cast<size_t>(child)].parent = -1;
        Finish(child, false);
    }
    if (parent >= 0 && resumeParent) {
        Entry& p = entries[static_cast<size_t>(parent)];
        if (p.kind == Kind::Child && p.child == index) {
            p.child = -1;
            Step(parent);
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

// Works on a copy of the list, because Finish removes indices from byOwner. Outermost routines go
// first and take their nested ones along; the second pass takes what is left. Kind and ownerKey
// are tested again since a slot may have been freed or reused meanwhile.
void RoutineScheduler::StopAll(const Component& owner) {
    auto it = byOwner.find(&owner);
    if (it == byOwner.end()) return;
    const std::vector<int> indices = it->second;
    for (int index : indices) {
        const Entry& e = entries[static_cast<size_t>(index)];
        if (e.kind != Kind::Free && e.ownerKey == &owner && e.parent < 0) Finish(index, false);
    }
    for (int index : indices) {
        const Entry& e = entries[static_cast<size_t>(index)];
        if (e.kind != Kind::Free && e.ownerKey == &owner) Finish(index, false);
    }
}

void RoutineScheduler::OnOwnerDeactivated(const Component& owner) { StopAll(owner); }

// Turns false as soon as a stop is requested, even while the routine's current step is still
// running.
bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    if (handle.IsNone() || handle.index >= entries.size()) return false;
    const Entry& e = entries[handle.index];
    return e.kind != Kind::Free && e.generation == handle.generation && !e.stopRequested;
}

RoutineHandle StartRoutine(Component& owner, Routine routine) {
    return RoutineScheduler::Current().Start(&owner, std::move(routine));
}

void StopRoutine(RoutineHandle handle) {
    if (auto* s = RoutineScheduler::CurrentOrNull()) s->Stop(handle);
}

void StopAllRoutines(Component& owner) {
    if (auto* s = RoutineScheduler::CurrentOrNull()) s->StopAll(owner);
}

}  // namespace eng

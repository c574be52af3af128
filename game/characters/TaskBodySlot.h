#pragma once
#include <memory>
#include <utility>

#include "engine/routine/Routine.h"
#include "game/characters/SteppedRoutine.h"

namespace game {

// Where a task record keeps its body (the object its behaviour lives in, made for the record's
// type on its first start), for the enemy's and the other characters' records alike. A body serves
// exactly one record: copying a record leaves the copy's slot empty. Run steps the body through the
// task machine, so the machine's checks follow each of the body's steps; the routine holds the
// body, so it lives for as long as that routine may still run even if the record drops it.
template <typename Body>
class TaskBodySlot {
public:
    TaskBodySlot() = default;
    TaskBodySlot(const TaskBodySlot&) {}
    TaskBodySlot& operator=(const TaskBodySlot&) { return *this; }

    // The body, made by `make` (returning a shared pointer, possibly empty) when there is none yet.
    template <typename Make>
    const std::shared_ptr<Body>& GetOrMake(Make&& make) {
        if (!ptr) ptr = std::forward<Make>(make)();
        return ptr;
    }
    [[nodiscard]] Body* Get() const { return ptr.get(); }
    [[nodiscard]] explicit operator bool() const { return static_cast<bool>(ptr); }
    void Reset() { ptr.reset(); }

    // The body's UpdateTask, stepped through the machine; the body must exist.
    [[nodiscard]] eng::Routine Run() const { return RunBody(ptr); }

private:
    static eng::Routine RunBody(std::shared_ptr<Body> body) { co_yield StepThrough(body->UpdateTask()); }

    std::shared_ptr<Body> ptr;
};

}  // namespace game

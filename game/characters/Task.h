#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace game {

class BaseBotAnimation;

// One unit of a character's behaviour (walk to a spot, sit, chase the player...), run by the
// character's BaseStateMachine. The record carries what the machine needs to schedule it: whether
// it goes back into the rotation when done, and how hard it pushes other tasks aside when added
// as a trigger task. Concrete tasks override the hooks and the body; the machine owns the timing.
class Task {
public:
    enum class TaskLoop : int32_t { Loop = 0, Once = 1 };
    enum class TaskPriority : int32_t { Normal = 0, ForceDoneOther = 100, ForceStopOther = 200 };

    Task() = default;
    virtual ~Task() = default;

    virtual void SetData(eng::Ref<BaseBotAnimation> botAnimation);
    // Overrides call this first: it stamps the start time the cool-down is measured from.
    virtual void StartTask();
    // The task's body, stepped by the machine one wait value at a time, with the machine's checks
    // after each step. A routine of its own is either handed over whole (co_yield Inner(): runs to
    // its end, cannot be pre-empted) or stepped through the machine (co_yield StepThrough(Inner()):
    // pre-emptible at each of its steps); see SteppedRoutine.h.
    [[nodiscard]] virtual eng::Routine UpdateTask();
    virtual void DoneTask() {}
    virtual void StopTask() {}
    virtual void DestroyTask() {}
    [[nodiscard]] virtual bool CanDetectOtherCharacter() const { return canDetechOther; }
    [[nodiscard]] virtual bool CanDetectPrank() const { return true; }
    [[nodiscard]] virtual bool CanShowCone() const { return true; }
    [[nodiscard]] virtual bool CanDectectEnemy() const { return true; }
    // Counted from the last start, not the last end, so a long-running task can restart at once.
    [[nodiscard]] virtual bool IsCoolDownFinish() const;

    eng::Ref<BaseBotAnimation> bot;
    TaskLoop loop = TaskLoop::Loop;
    TaskPriority priority = TaskPriority::Normal;
    bool canDetechOther = true;
    float duration = 0.f;
    float coolDown = 0.f;

private:
    float startTime = 0.f;
    bool isFirstTime = true;
};

}  // namespace game

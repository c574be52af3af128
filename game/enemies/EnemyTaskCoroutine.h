#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/enemies/EnemyTask.h"

namespace game {

class EnemyController;
class PrankObjective;

// The behaviour of an EnemyTask record: one body class per EnemyTaskType, made by Create the first
// time the record starts and kept until the machine destroys the task. Every body calls this
// base's StartTask first; the base body waits one frame. Bodies reset their per-run fields in
// StartTask, since one body serves every run of its record. Timed waits inside a body are stepped
// through the machine (StepThrough), so the trigger check runs on every frame of them; whole
// routines handed over (a trap's animation) cannot be cut short.
class EnemyTaskCoroutine {
public:
    EnemyTaskCoroutine() = default;
    virtual ~EnemyTaskCoroutine() = default;
    EnemyTaskCoroutine(const EnemyTaskCoroutine&) = delete;
    EnemyTaskCoroutine& operator=(const EnemyTaskCoroutine&) = delete;

    // The body for `type`; none for None.
    [[nodiscard]] static std::shared_ptr<EnemyTaskCoroutine> Create(EnemyTaskType type);

    // Keeps the record, its enemy and its prank target, and sets the record's speed.
    virtual void StartTask(EnemyTask& _task);
    [[nodiscard]] virtual eng::Routine UpdateTask();
    virtual void DoneTask() {}
    virtual void StopTask() {}

protected:
    [[nodiscard]] EnemyController* Enemy() const { return enemy.Get(); }
    [[nodiscard]] PrankObjective* Prank() const { return prank.Get(); }
    // Swaps the walk and run clips for the record's goClip, when it has one.
    void OverrideGoClip() const;
    // Rebuilds the enemy's clip set when the record had a goClip, restoring the skin's own.
    void RestoreGoClip() const;

    // The record; it owns this body and outlives it.
    EnemyTask* task = nullptr;
    eng::Ref<EnemyController> enemy;
    eng::Ref<PrankObjective> prank;
};

}  // namespace game

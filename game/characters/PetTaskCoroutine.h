#pragma once
#include <functional>
#include <memory>

#include "engine/routine/Routine.h"
#include "game/characters/PetTask.h"

namespace game {

class BaseBotAnimation;

// The behaviour of a PetTask record: one body class per PetTaskType, made by the factory below the
// first time the record starts and kept until the machine destroys the task. RegisterGameComponents
// registers the bodies; a type nobody has registered runs this base body (set the speed, wait one
// frame, close the animation). Bodies reset their per-run fields in StartTask.
class PetTaskCoroutine {
public:
    using Factory = std::function<std::shared_ptr<PetTaskCoroutine>()>;

    PetTaskCoroutine() = default;
    virtual ~PetTaskCoroutine() = default;
    PetTaskCoroutine(const PetTaskCoroutine&) = delete;
    PetTaskCoroutine& operator=(const PetTaskCoroutine&) = delete;

    // One body class per type; a second registration of a type replaces the first.
    static bool Register(PetTaskType type, Factory factory);
    // A new body for `type`, serving `record` (which owns it and outlives it).
    [[nodiscard]] static std::shared_ptr<PetTaskCoroutine> Create(PetTaskType type, PetTask& record);

    // Sets the character's speed to the record's.
    virtual void StartTask();
    [[nodiscard]] virtual eng::Routine UpdateTask();
    // Both close the record's animation: its pending sounds and particles are cancelled.
    virtual void DoneTask();
    virtual void StopTask();

    [[nodiscard]] PetTask* task() const { return record; }

protected:
    // The record's character, or none once it is gone.
    [[nodiscard]] BaseBotAnimation* Bot() const;
    void CloseAnimation() const;

private:
    PetTask* record = nullptr;
};

}  // namespace game

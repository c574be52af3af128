#pragma once
#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "game/characters/AnimationClipName.h"
#include "game/characters/Task.h"
#include "game/characters/TaskBodySlot.h"

namespace game {

// Selects the body a pet task runs.
enum class PetTaskType : int32_t {
    PetGoto = 0,
    PetFollowOther = 1,
    PetAttack = 2,
    DogSua = 3,
    PetPickTool = 4,
    OperaKingRotate = 5,
    OperaKingMove = 6,
    OperaKingPlayerMove = 7,
    EnemyCameraDisable = 8,
    EnemyCameraIdle = 9,
    EnemyCameraRotate = 10,
    DogCanPlayer = 11,
};

class PetTaskCoroutine;

// A task of a character other than the enemy (pets, the guard dog, security cameras, the second
// mode's characters): which body it runs, the clip it plays, the speed it moves at and the points
// it uses. Records are authored on the character's skin or built by their owners. The behaviour
// lives in a body (PetTaskCoroutine) made for the record's type on its first start; a copy of a
// record starts without one.
class PetTask : public Task {
public:
    PetTask() = default;
    PetTask(AnimationClipName clip, PetTaskType type, TaskLoop taskLoop, TaskPriority taskPriority, Speed moveSpeed,
            std::vector<glm::vec3> points);

    // Shows the cone when the task lets the character watch, then starts the body.
    void StartTask() override;
    [[nodiscard]] eng::Routine UpdateTask() override;
    void DoneTask() override;
    void StopTask() override;
    // Drops the body; the next start makes a fresh one.
    void DestroyTask() override;
    [[nodiscard]] bool CanDetectOtherCharacter() const override;
    // The body, made now if the record has none yet.
    [[nodiscard]] PetTaskCoroutine& Body();
    [[nodiscard]] bool HasBody() const { return static_cast<bool>(body); }

    PetTaskType TaskType = PetTaskType::PetGoto;
    AnimationClipName animationName = AnimationClipName::Angry;
    Speed speed = Speed::Walk;
    std::vector<glm::vec3> paths;

    static void Describe(eng::FieldBuilder<PetTask, PetTask>& f);

private:
    TaskBodySlot<PetTaskCoroutine> body;
};

}  // namespace game

#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/characters/AnimationClipName.h"
#include "game/characters/Task.h"
#include "game/characters/TaskBodySlot.h"
#include "game/core/EnumUtil.h"
#include "game/data/ItemID.h"

namespace game {

class EnemyController;
class EnemyTaskCoroutine;
class Item;
class PrankObjective;

// Selects the body an enemy task runs.
enum class EnemyTaskType : int32_t {
    None = 0, EnemyGoTo = 1, EnemySeekPlayer = 2, EnemyRunToPosition = 3, EnemyStay = 4,
    EnemyTriggerPrank = 5, EnemyUsePrank = 6, EnemyCatchedPlayer = 7,
};

constexpr std::array<EnumMember<EnemyTaskType>, 8> EnumMembers(EnemyTaskType) {
    using T = EnemyTaskType;
    return {{{"None", T::None}, {"EnemyGoTo", T::EnemyGoTo}, {"EnemySeekPlayer", T::EnemySeekPlayer},
             {"EnemyRunToPosition", T::EnemyRunToPosition}, {"EnemyStay", T::EnemyStay},
             {"EnemyTriggerPrank", T::EnemyTriggerPrank}, {"EnemyUsePrank", T::EnemyUsePrank},
             {"EnemyCatchedPlayer", T::EnemyCatchedPlayer}}};
}

// One entry of the enemy's schedule: which object it belongs to, what kind of task it is, how fast
// he moves, what he plays and how angry it makes him. Items author their lists of these; prank
// targets also carry the lists queued after a springing or a set-up; the enemy builds the rest
// (catching, trap reactions, alarms) as he goes. The record is data: its behaviour lives in a body
// (EnemyTaskCoroutine) made for its TaskType on the first start and kept for the record's life.
class EnemyTask : public Task {
public:
    EnemyTask() = default;
    EnemyTask(EnemyTaskType type, TaskLoop taskLoop, TaskPriority taskPriority, Speed moveSpeed);

    // Keeps the character as the task's bot and, when it is the enemy, as `enemy`.
    void SetData(eng::Ref<BaseBotAnimation> botAnimation) override;
    // Announces the task, marks the enemy busy, shows or hides his cone and starts the body.
    void StartTask() override;
    [[nodiscard]] eng::Routine UpdateTask() override;
    // Both close the body and then add the task's anger: a pre-empted task is worth it too.
    void DoneTask() override;
    void StopTask() override;
    // Drops the body when the machine is stopped; a later start makes a fresh one.
    void DestroyTask() override;
    // False while catching and while a prank target closes his eyes.
    [[nodiscard]] bool CanDetectOtherCharacter() const override;
    [[nodiscard]] bool CanDetectPrank() const override { return CanDetectOtherCharacter(); }
    [[nodiscard]] bool CanShowCone() const override;

    // The target as a prank target, or none.
    [[nodiscard]] PrankObjective* TargetPrank() const;
    // The body, made now if the record has none yet; none for a type without a body.
    [[nodiscard]] EnemyTaskCoroutine* Body();
    // A readable name for log lines: the type and the item.
    [[nodiscard]] std::string Name() const;

    static void Describe(eng::FieldBuilder<EnemyTask, EnemyTask>& f);

    ItemID itemID = ItemID::None;
    EnemyTaskType TaskType = EnemyTaskType::EnemyGoTo;
    Speed speed = Speed::Walk;
    // When set, the enemy walks and runs with this clip for the task's trip.
    eng::ClipPtr goClip;
    AnimationClipName animationName = AnimationClipName::Angry;
    eng::Ref<Item> TargetObjective;
    int angryScore = 0;
    eng::Ref<EnemyController> enemy;

private:
    void AddAnger() const;

    TaskBodySlot<EnemyTaskCoroutine> body;
};

}  // namespace game

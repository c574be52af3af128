#pragma once
#include <cstdint>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "game/characters/AnimationClipName.h"
#include "game/characters/Task.h"
#include "game/data/ItemID.h"

namespace game {

class EnemyController;
class Item;

// Selects the body an enemy task runs.
enum class EnemyTaskType : int32_t {
    None = 0, EnemyGoTo = 1, EnemySeekPlayer = 2, EnemyRunToPosition = 3, EnemyStay = 4,
    EnemyTriggerPrank = 5, EnemyUsePrank = 6, EnemyCatchedPlayer = 7,
};

// One entry of the enemy's schedule: which object it belongs to, what kind of task it is, how fast
// he moves and how angry it makes him. Items author their lists of these; prank targets also carry
// the lists queued after a springing or a set-up. So far the record only: the bodies that walk,
// react and repair come with the enemy's tasks, and until then a record's body ends at once.
class EnemyTask : public Task {
public:
    // Keeps the character as the task's bot and, when it is the enemy, as `enemy`.
    void SetData(eng::Ref<BaseBotAnimation> botAnimation) override;

    static void Describe(eng::FieldBuilder<EnemyTask, EnemyTask>& f);

    ItemID itemID = ItemID::None;
    EnemyTaskType TaskType = EnemyTaskType::EnemyGoTo;
    Speed speed = Speed::Walk;
    AnimationClipName animationName = AnimationClipName::Angry;
    eng::Ref<Item> TargetObjective;
    int angryScore = 0;
    eng::Ref<EnemyController> enemy;
};

}  // namespace game

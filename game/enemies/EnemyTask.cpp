#include "game/enemies/EnemyTask.h"

#include "game/enemies/EnemyController.h"
#include "game/level/Item.h"

namespace game {

void EnemyTask::SetData(eng::Ref<BaseBotAnimation> botAnimation) {
    Task::SetData(botAnimation);
    enemy = eng::Ref<EnemyController>(dynamic_cast<EnemyController*>(botAnimation.Get()));
}

void EnemyTask::Describe(eng::FieldBuilder<EnemyTask, EnemyTask>& f) {
    f.Field("itemID", &EnemyTask::itemID)
        .Field("TaskType", &EnemyTask::TaskType)
        .Field("speed", &EnemyTask::speed)
        .Field("animationName", &EnemyTask::animationName)
        .Field("TargetObjective", &EnemyTask::TargetObjective)
        .Field("angryScore", &EnemyTask::angryScore)
        .Field("loop", &EnemyTask::loop)
        .Field("priority", &EnemyTask::priority)
        .Field("canDetechOther", &EnemyTask::canDetechOther)
        .Field("duration", &EnemyTask::duration)
        .Field("coolDown", &EnemyTask::coolDown);
}

}  // namespace game

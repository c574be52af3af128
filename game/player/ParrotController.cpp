#include "game/player/ParrotController.h"

#include "game/player/PetFollowOtherTask.h"
#include "game/player/PlayerController.h"

namespace game {
void ParrotController::Init() {
    InitWithTasks({std::make_shared<PetFollowOtherTask>(eng::Ref<BaseAnimation>(Player()), kFollowPeriod)});
}

// The enemy's task record (EnemyTask, type EnemyStay) is not in the game yet. Without it there is
// nothing to hand the enemy, so the parrot does not attack; once it exists this builds a one-shot
// stay with the given clip, priority and detection.
BaseStateMachine::TaskPtr ParrotController::EnemyStayTask(BaseBotAnimation& /*enemy*/, AnimationClipName /*clip*/,
                                                          Task::TaskPriority /*priority*/, bool /*canDetect*/) {
    return nullptr;
}

void ParrotController::DetectedEnemy(BaseAnimation* target) {
    auto* enemy = dynamic_cast<BaseBotAnimation*>(target);
    if (!enemy) return;
    if (!petAttackTask) {
        BaseStateMachine::TaskPtr beaten =
            EnemyStayTask(*enemy, AnimationClipName::BeatenByParrot, Task::TaskPriority::ForceDoneOther, false);
        BaseStateMachine::TaskPtr angry = EnemyStayTask(*enemy, AnimationClipName::Angry, Task::TaskPriority::Normal, true);
        if (!beaten || !angry) return;
        petAttackTask = std::make_shared<PetAttackTask>(eng::Ref<BaseBotAnimation>(enemy), beaten,
                                                        BaseStateMachine::TaskList{angry});
        petAttackTask->SetData(eng::Ref<BaseBotAnimation>(this));
    }
    BaseStateMachine* machine = stateMachine.Get();
    if (machine && petAttackTask->IsCoolDownFinish()) machine->AddTriggerTask({petAttackTask});
}

}  // namespace game

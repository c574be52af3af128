/*
 * Gives the parrot its follow task and turns a sighting of the enemy into an attack. DetectedEnemy
 * builds the attack record on first use, then adds it to the parrot's state machine as a trigger
 * whenever its cool-down has finished.
 */
#include "game/player/ParrotController.h"

#include "game/enemies/EnemyTask.h"
#include "game/player/PetFollowOtherTask.h"
#include "game/player/PlayerController.h"

namespace game {
void ParrotController::Init() {
    InitWithTasks({std::make_shared<PetFollowOtherTask>(eng::Ref<BaseAnimation>(Player()), kFollowPeriod)});
}

// A one-shot stay on the enemy's own task record, lasting as long as the clip's record.
BaseStateMachine::TaskPtr ParrotController::EnemyStayTask(BaseBotAnimation& enemy, AnimationClipName clip,
                                                          Task::TaskPriority priority, bool canDetect) {
    auto stay = std::make_shared<EnemyTask>(EnemyTaskType::EnemyStay, Task::TaskLoop::Once, priority, Speed::None);
    stay->animationName = clip;
    stay->canDetechOther = canDetect;
    stay->SetData(eng::Ref<BaseBotAnimation>(&enemy));
    return stay;
}

void ParrotController::DetectedEnemy(BaseAnimation* target) {
    auto* enemy = dynamic_cast<BaseBotAnimation*>(target);
    if (!enemy) return;
    // One record serves later sightings too, so the cool-down tested below carries over between
    // them.
    if (!petAttackTask) {
        // The beaten stay forces other tasks to finish and blocks detection; the angry one has
        // normal priority and lets the enemy detect again.
        BaseStateMachine::TaskPtr beaten =
            EnemyStayTask(*enemy, AnimationClipName::BeatenByParrot, Task::TaskPriority::ForceDoneOther, false);
        BaseStateMachine::TaskPtr angry = EnemyStayTask(*enemy, AnimationClipName::Angry, Task::TaskPriority::Normal, true);
        if (!beaten || !angry) return;
        petAttackTask = std::make_shared<PetAttackTask>(eng::Ref<BaseBotAnimation>(enemy), beaten,
                                                        BaseStateMachine::TaskList{angry});
        // The attack runs on the parrot, whereas the two stays were bound to the enemy.
        petAttackTask->SetData(eng::Ref<BaseBotAnimation>(this));
    }
    BaseStateMachine* machine = stateMachine.Get();
    if (machine && petAttackTask->IsCoolDownFinish()) machine->AddTriggerTask({petAttackTask});
}

}  // namespace game

/*
 * Makes the cat follow the player and attack the bulldog it detects. Init supplies the standing
 * follow task, while DetectedEnemyPet adds the attack as a trigger task on the state machine once
 * its cooldown allows. BuildAttack prepares that attack together with the dog's own reactions,
 * being beaten and then running off crying.
 */
#include "game/player/CatController.h"

#include "game/enemies/EnemyPetController.h"
#include "game/player/PetFollowOtherTask.h"
#include "game/player/PlayerController.h"

namespace game {
void CatController::Init() {
    InitWithTasks({std::make_shared<PetFollowOtherTask>(eng::Ref<BaseAnimation>(Player()), kFollowPeriod)});
}

// The level hands its dog walk path to the guard dog; a dog given none cries where it stands.
std::vector<glm::vec3> CatController::DogWalkPath(const BaseBotAnimation& dog) {
    const auto* guard = dynamic_cast<const EnemyPetController*>(&dog);
    return guard ? guard->WalkPoints() : std::vector<glm::vec3>{};
}

void CatController::DetectedEnemyPet(BaseAnimation* target) {
    auto* dog = dynamic_cast<BaseBotAnimation*>(target);
    if (!dog || dog->skinID != ItemID::Skin_BullDog_0) return;
    // Built on the first detection and reused, so the cooldown asked about below belongs to the
    // same task.
    if (!petAttackTask) BuildAttack(*dog);
    BaseStateMachine* machine = stateMachine.Get();
    if (machine && petAttackTask->IsCoolDownFinish()) machine->AddTriggerTask({petAttackTask});
}

void CatController::BuildAttack(BaseBotAnimation& dog) {
    const eng::Ref<BaseBotAnimation> victim(&dog);
    auto beaten = std::make_shared<PetTask>(AnimationClipName::BeatenByCat, PetTaskType::PetGoto, Task::TaskLoop::Once,
                                            Task::TaskPriority::ForceDoneOther, Speed::Run, std::vector<glm::vec3>{});
    beaten->canDetechOther = false;
    beaten->SetData(victim);
    // The route is taken from the dog here, once, and is empty when the dog is not an
    // EnemyPetController.
    auto crying = std::make_shared<PetTask>(AnimationClipName::CryRun, PetTaskType::PetGoto, Task::TaskLoop::Once,
                                            Task::TaskPriority::Normal, Speed::FastRun, DogWalkPath(dog));
    crying->canDetechOther = false;
    crying->SetData(victim);
    petAttackTask = std::make_shared<PetAttackTask>(victim, beaten, BaseStateMachine::TaskList{crying});
    // The attack carries the cat as its data, whereas both reactions carry the dog.
    petAttackTask->SetData(eng::Ref<BaseBotAnimation>(this));
}

}  // namespace game

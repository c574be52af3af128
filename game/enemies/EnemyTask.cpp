/*
 * Takes an enemy task record through its life and passes each stage to the body made for its type.
 * Starting prepares the enemy and then the body, updating hands back the body's routine, and both
 * endings close the body before the anger is added. The detection queries read the record and its
 * prank target and need no body.
 */
#include "game/enemies/EnemyTask.h"

#include <string>

#include "game/core/EnumUtil.h"
#include "game/data/ItemIDNames.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyTaskCoroutine.h"
#include "game/level/PrankObjective.h"
#include "game/play/GameEventsSystem.h"
#include "game/play/GameManager.h"
#include "game/play/MarketingMode.h"

namespace game {
namespace {

// The types whose start means the enemy has moved on from whatever angered him.
bool CalmsTheEnemy(EnemyTaskType type) {
    return type == EnemyTaskType::EnemyGoTo || type == EnemyTaskType::EnemyTriggerPrank ||
           type == EnemyTaskType::EnemyUsePrank;
}

}  // namespace

EnemyTask::EnemyTask(EnemyTaskType type, TaskLoop taskLoop, TaskPriority taskPriority, Speed moveSpeed)
    : TaskType(type), speed(moveSpeed) {
    // These two are inherited, so they cannot go in the initialiser list.
    loop = taskLoop;
    priority = taskPriority;
}

void EnemyTask::SetData(eng::Ref<BaseBotAnimation> botAnimation) {
    Task::SetData(botAnimation);
    // A bot that is not an enemy leaves `enemy` null; StartTask then skips the state, cone and
    // calming steps.
    enemy = eng::Ref<EnemyController>(dynamic_cast<EnemyController*>(botAnimation.Get()));
}

void EnemyTask::StartTask() {
    Task::StartTask();
    GameEventsSystem::OnEnemyTaskChange.Invoke(this);
    EnemyController* e = enemy.Get();
    if (e) {
        // Set before the body starts, because a body may replace it: the rage search changes it to
        // SeekPlayer in its own StartTask.
        e->State = EnemyController::EnemyState::DoingTask;
        e->SetConeVisualActive(CanShowCone() && !MarketingMode::MarketingOn());
    }
    if (EnemyTaskCoroutine* b = Body()) b->StartTask(*this);
    if (e && CalmsTheEnemy(TaskType)) e->SetAngry(EnemyController::AngryType::None);
}

eng::Routine EnemyTask::UpdateTask() {
    // A type without a body, such as None, falls back to the base task's routine. The call also
    // fills the slot that body.Run() uses below.
    if (!Body()) return Task::UpdateTask();
    return body.Run();
}

void EnemyTask::DoneTask() {
    if (EnemyTaskCoroutine* b = Body()) b->DoneTask();
    AddAnger();
}

void EnemyTask::StopTask() {
    if (EnemyTaskCoroutine* b = Body()) b->StopTask();
    AddAnger();
}

void EnemyTask::DestroyTask() { body.Reset(); }

void EnemyTask::AddAnger() const {
    // A zero or negative score is ignored, so a record can never lower the anger through here.
    if (angryScore <= 0) return;
    if (GameManager* gm = GameManager::Instance()) gm->AddAngryScore(angryScore);
}

PrankObjective* EnemyTask::TargetPrank() const { return dynamic_cast<PrankObjective*>(TargetObjective.Get()); }

bool EnemyTask::CanDetectOtherCharacter() const {
    if (!canDetechOther || TaskType == EnemyTaskType::EnemyCatchedPlayer) return false;
    const PrankObjective* prank = TargetPrank();
    if (!prank) return true;
    // Each flag counts only for its own task type: a target that closes his eyes just for using
    // still lets him see while he triggers it.
    if (TaskType == EnemyTaskType::EnemyTriggerPrank) return !prank->IsCloseEyesWhenTrigger;
    if (TaskType == EnemyTaskType::EnemyUsePrank) return !prank->IsCloseEyesWhenUsing;
    return true;
}

bool EnemyTask::CanShowCone() const {
    const EnemyController* e = enemy.Get();
    // Stricter than detection: during a trigger task the cone stays hidden even when he can still
    // notice the player.
    return e && !e->IsPreview && CanDetectOtherCharacter() && TaskType != EnemyTaskType::EnemyTriggerPrank;
}

EnemyTaskCoroutine* EnemyTask::Body() {
    return body.GetOrMake([this] { return EnemyTaskCoroutine::Create(TaskType); }).get();
}

std::string EnemyTask::Name() const {
    const Item* item = TargetObjective.Get();
    // An EnemyGoTo record with item id 12 and a target named Chair reads: EnemyGoTo to 'Chair'
    // (item 12).
    return std::string(EnumUtil::Name(TaskType)) + " to '" + (item ? item->name() : std::string("none")) + "' (item " +
           std::to_string(static_cast<long long>(itemID)) + ")";
}

void EnemyTask::Describe(eng::FieldBuilder<EnemyTask, EnemyTask>& f) {
    // `enemy` is not among the fields, since SetData fills it at run time.
    f.Field("itemID", &EnemyTask::itemID)
        .Field("TaskType", &EnemyTask::TaskType)
        .Field("speed", &EnemyTask::speed)
        .Field("goClip", &EnemyTask::goClip)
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

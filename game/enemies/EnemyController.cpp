#include "game/enemies/EnemyController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/enemies/RunToPositionTask.h"
#include "game/enemies/SeekPlayerTask.h"
#include "game/level/PrankObjective.h"
#include "game/play/GameEventsSystem.h"
#include "game/play/GameManager.h"
#include "game/player/PlayerController.h"
#include "game/ui/AudioManager.h"

namespace game {
namespace {

using TaskPtr = BaseStateMachine::TaskPtr;

BaseStateMachine::TaskList AsMachineTasks(const EnemyController::TaskList& tasks) {
    return {tasks.begin(), tasks.end()};
}

bool IsGoTo(const TaskPtr& task) {
    const auto* e = dynamic_cast<const EnemyTask*>(task.get());
    return e && e->TaskType == EnemyTaskType::EnemyGoTo;
}

PlayerController* ThePlayer() {
    const GameManager* gm = GameManager::Instance();
    return gm ? gm->pController.Get() : nullptr;
}

}  // namespace

EnemyController::TaskList EnemyController::ScheduleOf(const std::vector<Item*>& routineItems) {
    TaskList schedule;
    for (Item* item : routineItems) {
        if (!item) continue;
        if (item->enemyTasks.empty()) eng::Log::Warning("Routine item '{}' has no enemy tasks; skipped", item->name());
        for (const std::shared_ptr<EnemyTask>& task : item->enemyTasks) {
            if (!task) continue;
            task->itemID = item->itemID;
            if (!task->TargetObjective) task->TargetObjective = eng::Ref<Item>(item);
            schedule.push_back(task);
        }
    }
    return schedule;
}

void EnemyController::Awake() {
    GameEventsSystem::OnToggleAdsAndUI.AddListener(this, &EnemyController::OnToggleAdsAndUI);
    SetConeVisualActive(false);
    GameEventsSystem::OnGameOver.AddListener(this, &EnemyController::OnGameOver);
}

void EnemyController::Init(const TaskList& enemyTasks, bool _IsPreview) {
    IsPreview = _IsPreview;
    BaseBotAnimation::Init();
    for (const std::shared_ptr<EnemyTask>& task : enemyTasks) task->SetData(eng::Ref<BaseBotAnimation>(this));
    if (enemyTasks.empty()) eng::Log::Warning("Enemy '{}' has an empty schedule: he will stand still", name());
    if (BaseStateMachine* machine = stateMachine.Get()) {
        machine->Init(AsMachineTasks(enemyTasks));
        machine->OnTaskStart.AddListener(this, &EnemyController::OnTaskStart);
    } else {
        eng::Log::Warning("Enemy '{}' has no task machine: he will stand still", name());
    }
    isInit = true;
}

void EnemyController::RunStateMachine() {
    if (BaseStateMachine* machine = stateMachine.Get()) machine->Run();
}

bool EnemyController::IsPlaying() const {
    if (IsPreview) return true;
    const GameManager* gm = GameManager::Instance();
    return gm && gm->state() == GameManager::GameState::Playing && State != EnemyState::CatchedPlayer;
}

EnemyTask* EnemyController::CurrentTask() const {
    const BaseStateMachine* machine = stateMachine.Get();
    return machine ? dynamic_cast<EnemyTask*>(machine->curTask.get()) : nullptr;
}

// The sight tests run only while he plays and his current task lets him look.
void EnemyController::Update() {
    if (!isInit || !IsPlaying() || IsPreview) return;
    const EnemyTask* task = CurrentTask();
    if (!task || !task->CanDetectOtherCharacter()) return;
    const GameManager* gm = GameManager::Instance();
    DoUpdateCharacterDetection(gm->pController.Get(), eng::LayerMask(static_cast<uint32_t>(gm->layerEnemyLoSPlayer)));
    DoUpdateSeePrankDetection();
}

void EnemyController::AddTriggerTasks(const TaskList& tasks) {
    if (!IsPlaying()) return;
    if (BaseStateMachine* machine = stateMachine.Get())
        eng::StartRoutine(*machine, machine->IE_AddTriggerTask(AsMachineTasks(tasks)));
}

void EnemyController::AddnormalTasks(const TaskList& tasks) {
    if (!IsPlaying()) return;
    if (BaseStateMachine* machine = stateMachine.Get())
        eng::StartRoutine(*machine, machine->IE_AddNormalTasks(AsMachineTasks(tasks)));
}

eng::Routine EnemyController::AddPrankTask(eng::Ref<PrankObjective> prank, EnemyTaskType taskType,
                                           Task::TaskPriority priority) {
    BaseStateMachine* machine = stateMachine.Get();
    if (!IsPlaying() || !prank || !machine) co_return;
    auto task = std::make_shared<EnemyTask>(taskType, Task::TaskLoop::Once, priority, Speed::None);
    task->itemID = prank->itemID;
    task->TargetObjective = eng::Ref<Item>(prank.Get());
    task->SetData(eng::Ref<BaseBotAnimation>(this));
    BaseStateMachine::TaskList one{task};
    if (priority == Task::TaskPriority::Normal) co_yield machine->IE_AddNormalTasks(std::move(one));
    else co_yield machine->IE_AddTriggerTask(std::move(one));
}

bool EnemyController::IsSeekPending() const {
    const BaseStateMachine* machine = stateMachine.Get();
    if (!machine || !seekPlayerTask) return false;
    const TaskPtr seek = seekPlayerTask;
    return machine->curTask == seek || std::find(machine->taskQueue.begin(), machine->taskQueue.end(), seek) !=
                                           machine->taskQueue.end();
}

// A search cannot pre-empt a task of its own priority (a Seen trap's reaction): it then goes to
// the front of the queue instead, so that it still follows at once.
void EnemyController::SeekPlayer(float duration) {
    if (!seekPlayerTask) {
        eng::Log::Warning("Enemy '{}' has no rage search for this level; the rage is skipped", name());
        return;
    }
    if (!IsPlaying() || IsSeekPending()) return;
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySound("ToaXeLua");
        audio->PlayMusic("GameAngryMusic");
    }
    seekPlayerTask->duration = duration;
    seekPlayerTask->SetData(eng::Ref<BaseBotAnimation>(this));
    const EnemyTask* running = CurrentTask();
    const bool preempts =
        !running || static_cast<int32_t>(running->priority) < static_cast<int32_t>(seekPlayerTask->priority);
    if (preempts) AddTriggerTasks({seekPlayerTask});
    else AddnormalTasks({seekPlayerTask});
    currentAngry = AngryType::Rage;
}

void EnemyController::RunToPostion(const std::vector<eng::Ref<eng::Transform>>& destinations, float stayDuration) {
    auto run = std::make_shared<RunToPositionTask>(destinations);
    run->SetData(eng::Ref<BaseBotAnimation>(this));
    AddTriggerTasks({run});
    if (stayDuration <= 0.f) return;
    auto stay = std::make_shared<EnemyTask>(EnemyTaskType::EnemyStay, Task::TaskLoop::Once, Task::TaskPriority::Normal,
                                            Speed::None);
    stay->duration = stayDuration;
    stay->animationName = AnimationClipName::Angry;
    stay->angryScore = kAlarmStayAnger;
    stay->SetData(eng::Ref<BaseBotAnimation>(this));
    AddnormalTasks({stay});
}

bool EnemyController::SetDestinationReachable(const glm::vec3& target, const std::string& why) {
    SetDestination(target);
    const eng::NavMeshAgent* agent = Agent.Get();
    if (agent && agent->pathStatus() == eng::NavMeshPathStatus::PathComplete) return true;
    eng::Log::Warning("Enemy task {}: the navigation mesh does not lead there; skipped", why);
    if (eng::NavMeshAgent* a = Agent.Get()) a->ResetPath();
    return false;
}

bool EnemyController::CanDetectCharacter(BaseAnimation* target) {
    const auto* player = dynamic_cast<const PlayerController*>(target);
    if (!player || player->IsHiding()) return false;
    const PlayerController* theirs = ThePlayer();
    if (theirs && theirs->IsHiding()) return false;
    const EnemyTask* task = CurrentTask();
    return !task || task->CanDetectOtherCharacter();
}

void EnemyController::DoDetectedTarget(BaseAnimation* target) {
    const auto* player = dynamic_cast<const PlayerController*>(target);
    if (!player || player->IsHiding()) return;
    auto catchTask = std::make_shared<EnemyTask>(EnemyTaskType::EnemyCatchedPlayer, Task::TaskLoop::Once,
                                                 Task::TaskPriority::ForceStopOther, Speed::None);
    catchTask->SetData(eng::Ref<BaseBotAnimation>(this));
    AddTriggerTasks({catchTask});
}

// Whether he is playing at all is the frame's gate (Update); here only what the task allows.
bool EnemyController::CanDetectPrank() {
    const EnemyTask* task = CurrentTask();
    return !task || task->CanDetectPrank();
}

void EnemyController::TriggerSeePrank(PrankObjective* prank) {
    eng::StartRoutine(*this, AddPrankTask(eng::Ref<PrankObjective>(prank), EnemyTaskType::EnemyTriggerPrank,
                                          Task::TaskPriority::ForceDoneOther));
}

bool EnemyController::IsReachDestination() {
    if (State == EnemyState::CatchedPlayer)
        if (eng::NavMeshAgent* agent = Agent.Get()) agent->stoppingDistance = kCatchStoppingDistance;
    return BaseBotAnimation::IsReachDestination();
}

void EnemyController::OnTaskStart(const BaseStateMachine::TaskPtr& task) {
    const auto* started = dynamic_cast<const EnemyTask*>(task.get());
    if (started && started->TaskType == EnemyTaskType::EnemyTriggerPrank) PruneVisitsTo(*started);
}

// Once a trap on X has sprung, his visits to X go, as long as enough other visits remain.
void EnemyController::PruneVisitsTo(const EnemyTask& started) {
    BaseStateMachine* machine = stateMachine.Get();
    const GameManager* gm = GameManager::Instance();
    if (!machine || !gm) return;
    BaseStateMachine::TaskList goTos;
    std::copy_if(machine->taskQueue.begin(), machine->taskQueue.end(), std::back_inserter(goTos), IsGoTo);
    if (IsGoTo(machine->curTask)) goTos.push_back(machine->curTask);
    const auto waiting = std::count_if(gm->PrankObjects.begin(), gm->PrankObjects.end(), [](const auto& p) {
        return p && p->State() == PrankObjectiveState::Wait;
    });
    if (static_cast<long>(goTos.size()) <= waiting + 1) return;
    BaseStateMachine::TaskList visits;
    for (const TaskPtr& t : goTos)
        if (static_cast<const EnemyTask&>(*t).itemID == started.itemID) visits.push_back(t);
    if (!visits.empty()) eng::StartRoutine(*machine, machine->IE_RemoveTasks(visits));
}

void EnemyController::OnGameOver(bool /*win*/) { Stop(); }

void EnemyController::OnToggleAdsAndUI(bool activated) { SetConeVisualActive(!activated); }

}  // namespace game

/*
 * Sets up the guard dog, watches for the player and turns sightings into barks. Init binds the
 * model's task records to this dog, hands them their paths, then builds and checks the schedule;
 * IsInit is set only after all of that succeeds, and Update does nothing without it. Detection
 * leads to DoDetectedTarget, which picks Bark or BarkAndHold by detectCount, and these queue
 * records on the task machine.
 */
#include "game/enemies/EnemyPetController.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "game/enemies/DogCanPlayerTaskCoroutine.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/WatcherSight.h"
#include "game/play/GameManager.h"
#include "game/player/PetSkinPrefab.h"
#include "game/player/PlayerController.h"

namespace game {
namespace {
// Empty references are skipped, so the result can be shorter than the path given, and CheckPath
// counts only the points that are left.
[[nodiscard]] std::vector<glm::vec3> Points(const std::vector<eng::Ref<eng::Transform>>& path) {
    std::vector<glm::vec3> out;
    out.reserve(path.size());
    for (const eng::Ref<eng::Transform>& t : path)
        if (t) out.push_back(t->position());
    return out;
}

}  // namespace

void EnemyPetController::Init(const std::vector<AnimationClipName>& clipNames,
                              const std::vector<eng::Ref<eng::Transform>>& walkPath,
                              const std::vector<eng::Ref<eng::Transform>>& runPath, bool _IsPreview) {
    IsPreview = _IsPreview;
    // The base set-up covers the skin, which Model() reads next, so it has to come first.
    BaseBotAnimation::Init();
    if (!Model()) return LeaveOff("has no dog model");
    // Binds the records outside the schedule too, because reactions such as the bark are looked up
    // on the model later.
    for (const std::shared_ptr<PetTask>& record : Model()->tasks)
        if (record) record->SetData(eng::Ref<BaseBotAnimation>(this));
    walkPoints = Points(walkPath);
    runPoints = Points(runPath);
    GivePaths(walkPoints, runPoints);
    BaseStateMachine::TaskList schedule;
    // Both helpers report through LeaveOff before they return false, so this only has to stop
    // before the machine receives a schedule.
    if (!BuildSchedule(clipNames, schedule) || !PathsUsable(schedule)) return;
    if (BaseStateMachine* machine = stateMachine.Get()) machine->Init(schedule);
    stops.Listen(*this);
    // A new level starts over with the first kind of bark and no cool-down pending.
    detectCount = 0;
    lastDetectTime.reset();
    IsInit = true;
}

void EnemyPetController::RunStateMachine() {
    if (BaseStateMachine* machine = stateMachine.Get()) machine->Run();
}

PetSkinPrefab* EnemyPetController::Model() const { return dynamic_cast<PetSkinPrefab*>(Skin()); }

std::shared_ptr<PetTask> EnemyPetController::GetTask(AnimationClipName clip) const {
    const PetSkinPrefab* model = Model();
    return model ? model->GetTask(clip) : nullptr;
}

void EnemyPetController::GivePaths(const std::vector<glm::vec3>& walk, const std::vector<glm::vec3>& run) {
    for (const std::shared_ptr<PetTask>& record : Model()->tasks) {
        if (!record) continue;
        // Records with any other speed keep the paths they already have.
        if (record->speed == Speed::Walk) record->paths = walk;
        else if (record->speed == Speed::Run) record->paths = run;
    }
}

bool EnemyPetController::BuildSchedule(const std::vector<AnimationClipName>& clipNames,
                                       BaseStateMachine::TaskList& out) {
    for (const AnimationClipName clip : clipNames) {
        std::shared_ptr<PetTask> record = GetTask(clip);
        if (!record) {
            LeaveOff(fmt::format("has no task record for the state '{}'", ClipStateName(clip)));
            return false;
        }
        // The schedule shares the record rather than copying it, so a clip listed twice puts the
        // same object in twice.
        out.push_back(std::move(record));
    }
    return true;
}

// Only the paths the schedule walks must be sound: a level whose dog only sleeps needs none.
bool EnemyPetController::PathsUsable(const BaseStateMachine::TaskList& schedule) {
    bool walks = false, runs = false;
    for (const BaseStateMachine::TaskPtr& task : schedule) {
        const auto* record = dynamic_cast<const PetTask*>(task.get());
        walks |= record && record->TaskType == PetTaskType::PetGoto && record->speed == Speed::Walk;
        runs |= record && record->TaskType == PetTaskType::PetGoto && record->speed == Speed::Run;
    }
    // A path is checked only if a PetGoto record of its speed is scheduled. Evaluation stops at a
    // bad walk path, so at most one path is reported.
    return (!walks || CheckPath("walk", walkPoints)) && (!runs || CheckPath("run", runPoints));
}

bool EnemyPetController::CheckPath(const char* which, const std::vector<glm::vec3>& points) {
    if (points.size() < 2) {
        LeaveOff(fmt::format("has a {} path of {} point(s); it needs two or more", which, points.size()));
        return false;
    }
    for (size_t i = 0; i < points.size(); ++i) {
        // The loop ends at the first point off the mesh, so only that one is logged, with its
        // index counted from 0.
        if (eng::NavMesh::SamplePosition(points[i], kPathOnMeshTolerance)) continue;
        const glm::vec3& p = points[i];
        LeaveOff(fmt::format("has point {} of its {} path, at ({}, {}, {}), off the navigation mesh", i, which, p.x,
                             p.y, p.z));
        return false;
    }
    return true;
}

void EnemyPetController::LeaveOff(std::string_view why) {
    eng::Log::Warning("Guard dog '{}' {}: it is left off for this level", name(), why);
    gameObject().SetActive(false);
}

bool EnemyPetController::CanDetectCharacter(BaseAnimation* target) { return WatcherMaySeePlayer(stateMachine.Get(), target); }

void EnemyPetController::DoDetectedTarget(BaseAnimation* target) {
    if (!dynamic_cast<PlayerController*>(target)) return;
    const float now = eng::Time::time();
    // The first sighting passes because no time is stored yet. After one at 10 s with a cool-down
    // of 2, sightings before 12 s are dropped. The time is stored before a bark is tried, so a
    // sighting whose bark is still cooling down also starts this wait.
    if (lastDetectTime && now < *lastDetectTime + detectCoolDown) return;
    lastDetectTime = now;
    // Counts barks queued, not sightings: it stays 0 until Bark gets past its own cool-down check.
    if (detectCount == 0) Bark();
    else BarkAndHold();
}

// The first bark: the enemy is alarmed and the dog sniffs around afterwards.
void EnemyPetController::Bark() {
    suaTask = GetTask(AnimationClipName::Sua);
    if (!suaTask || !suaTask->IsCoolDownFinish()) return;
    AddTrigger(suaTask);
    if (std::shared_ptr<PetTask> sniff = GetTask(AnimationClipName::DanhHoi)) AddNormal(sniff);
    ++detectCount;
}

// A player spotted again: a short bark, then the dog runs him down and holds him for the enemy.
void EnemyPetController::BarkAndHold() {
    suaTask = GetTask(AnimationClipName::Sua);
    if (!suaTask) return;
    // Set on the record itself, before the cool-down check, so the short length stays on it even
    // when this bark is refused.
    suaTask->duration = kBlockBarkDuration;
    if (!suaTask->IsCoolDownFinish()) return;
    AddTrigger(suaTask);
    canPlayerTask = GetTask(AnimationClipName::DogCanPlayer);
    // Sniffing stands in when the hold has no record or is still cooling down.
    if (canPlayerTask && canPlayerTask->IsCoolDownFinish()) AddNormal(canPlayerTask);
    else if (std::shared_ptr<PetTask> sniff = GetTask(AnimationClipName::DanhHoi)) AddNormal(sniff);
    ++detectCount;
}

void EnemyPetController::AddTrigger(const std::shared_ptr<PetTask>& task) {
    if (BaseStateMachine* machine = stateMachine.Get()) machine->AddTriggerTask({task});
}

void EnemyPetController::AddNormal(const std::shared_ptr<PetTask>& task) {
    if (BaseStateMachine* machine = stateMachine.Get()) machine->AddNormalTasks({task});
}

// A block stopped with the machine hears no done or stop: the player is let go here.
void EnemyPetController::Stop() {
    // The running task is looked up before the base Stop, so the release does not depend on what
    // that call leaves in curTask. HasBody is asked first because Body is only wanted from a task
    // that has one.
    BaseStateMachine* machine = stateMachine.Get();
    auto* running = machine ? dynamic_cast<PetTask*>(machine->curTask.get()) : nullptr;
    if (running && running->HasBody())
        if (auto* block = dynamic_cast<DogCanPlayerTaskCoroutine*>(&running->Body())) block->Release();
    BaseBotAnimation::Stop();
}

void EnemyPetController::Update() {
    if (!IsInit || IsPreview) return;
    const GameManager* gm = GameManager::Instance();
    // Among the game states only Over stops detection here.
    if (!gm || gm->state() == GameManager::GameState::Over) return;
    DoUpdateCharacterDetection(gm->pController.Get(), eng::LayerMask(static_cast<uint32_t>(gm->layerDogLoSPlayer)));
}

void EnemyPetController::OnDisable() {
    // With this cleared, enabling the dog again does not resume detection until Init has run once
    // more.
    IsInit = false;
    SetConeVisualActive(false);
}

}  // namespace game

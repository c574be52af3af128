/*
 * Runs a fixed camera that watches for the player and calls the enemy when it sees him. Init takes
 * the model, places a floor marker, sets up the cone and hands the task records to the state
 * machine; only when all that succeeds does IsInit let Update look for the player. A sighting goes
 * through DoDetectedTarget, which limits how often Alarm may ring. Touching the camera stops its
 * state machine, and disabling it clears IsInit.
 */
#include "game/enemies/EnemyCamera.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/enemies/AIConeDetection.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/WatcherSight.h"
#include "game/play/GameManager.h"
#include "game/player/PetSkinPrefab.h"
#include "game/player/PlayerController.h"

namespace game {
void EnemyCamera::Init(const std::vector<PetTaskType>& tasks, bool _IsPreview) {
    IsPreview = _IsPreview;
    // The model comes first because the later steps draw on it: LinkCone searches under the eye it
    // supplies, and BuildTasks takes the records from it.
    if (!TakeModel()) return LeaveOff("has no camera model");
    PutMarkerOnFloor();
    Stop();
    if (!IsPreview) LinkCone();
    SetConeVisualActive(false);
    BaseStateMachine::TaskList records;
    if (!BuildTasks(tasks, records)) return;
    stops.Listen(*this);
    if (BaseStateMachine* machine = stateMachine.Get()) machine->Init(records);
    // Forgets any earlier alarm, so the first sighting after Init rings at once.
    lastDetectTime.reset();
    IsInit = true;
}

void EnemyCamera::RunStateMachine() {
    if (BaseStateMachine* machine = stateMachine.Get()) machine->Run();
}

// The camera wears the model placed in the house rather than loading one, and drives its alarm
// light with the model's animator.
bool EnemyCamera::TakeModel() {
    PetSkinPrefab* model = petSkin.Get();
    if (!model) return false;
    skin = eng::Ref<PlayerSkinPrefab>(model);
    eng::Animator* animator = model->anim.Get();
    // Falls back to an animator component on the model's own object when the model names none.
    anim = eng::Ref<eng::Animator>(animator ? animator : model->GetComponent<eng::Animator>());
    if (!tr_Eye && model->Eyes) tr_Eye = model->Eyes;
    return true;
}

eng::Transform* EnemyCamera::Head() const {
    if (eng::Transform* head = cam.Get()) return head;
    const PetSkinPrefab* model = petSkin.Get();
    return model ? model->Hips.Get() : nullptr;
}

void EnemyCamera::PutMarkerOnFloor() {
    if (!Tf) {
        eng::GameObject& marker = eng::World::Current().CreateGameObject(name() + " floor", nullptr, &transform());
        Tf = eng::Ref<eng::Transform>(&marker.transform());
    }
    // Only the height changes: a marker at (3, 2.5, 4) moves to (3, 0, 4), giving the enemy a
    // target at floor level.
    const glm::vec3 p = Tf->position();
    Tf->SetPosition(glm::vec3(p.x, 0.f, p.z));
}

// The camera links its cone as every watcher does, without the skin, agent and trail a walker takes.
void EnemyCamera::LinkCone() {
    if (!coneVisual)
        if (eng::Transform* eye = tr_Eye.Get())
            coneVisual = eng::Ref<AIConeDetection>(eye->gameObject().GetComponentInChildren<AIConeDetection>(true));
    AIConeDetection* cone = coneVisual.Get();
    if (!cone) return;
    cone->m_vStartDistanceCone = 0.f;
    // The cone spreads this angle to both sides of its forward direction, so half is passed: a
    // view of 90 gives 45, drawn from -45 to +45. It must be set before the cone's own set-up,
    // which works out the ray angles once.
    cone->m_fAngleOfView = angleOfView * 0.5f;
    cone->m_fConeLenght = MaxViewRange();
    if (const GameManager* gm = GameManager::Instance())
        cone->m_MaskLayerToIgnore = eng::LayerMask(static_cast<uint32_t>(gm->layerEnemyViewCone));
}

bool EnemyCamera::BuildTasks(const std::vector<PetTaskType>& types, BaseStateMachine::TaskList& out) {
    if (types.empty()) {
        LeaveOff("is given no tasks");
        return false;
    }
    // One missing record rejects the whole camera. Records already added to the list do no harm,
    // as Init returns before handing it to the machine.
    for (const PetTaskType type : types) {
        std::shared_ptr<PetTask> record = RecordOf(type);
        if (!record) {
            LeaveOff(fmt::format("has no task record of type {}", static_cast<int>(type)));
            return false;
        }
        // The record is shared with the model, not copied, so this binds the model's own record to
        // this camera. A type listed twice yields the same record twice.
        record->SetData(eng::Ref<BaseBotAnimation>(this));
        out.push_back(std::move(record));
    }
    return true;
}

std::shared_ptr<PetTask> EnemyCamera::RecordOf(PetTaskType type) const {
    const PetSkinPrefab* model = petSkin.Get();
    if (!model) return nullptr;
    for (const std::shared_ptr<PetTask>& record : model->tasks)
        if (record && record->TaskType == type) return record;
    return nullptr;
}

void EnemyCamera::LeaveOff(std::string_view why) {
    eng::Log::Warning("Security camera '{}' {}: it is left off for this level", name(), why);
    gameObject().SetActive(false);
}

bool EnemyCamera::CanDetectCharacter(BaseAnimation* target) { return WatcherMaySeePlayer(stateMachine.Get(), target); }

void EnemyCamera::DoDetectedTarget(BaseAnimation* target) {
    auto* player = dynamic_cast<PlayerController*>(target);
    if (!player) return;
    const float now = eng::Time::time();
    // With a cooldown of 5, an alarm at 10 mutes sightings until 15, when the next one rings.
    // Muted sightings do not move the time, so a player who stays in view sets it off again after
    // each cooldown.
    if (lastDetectTime && now < *lastDetectTime + detectCoolDown) return;
    lastDetectTime = now;
    Alarm(*player);
}

// The enemy runs to the player as he stands now, else to the floor under the camera; the light
// flashes with the siren.
void EnemyCamera::Alarm(PlayerController& player) {
    // Comes before the enemy lookup, so the camera reacts even when there is no enemy to send.
    PlayAnimationInfo(AnimationClipName::TriggerCamera, -1.f, kCannedFade);
    const GameManager* gm = GameManager::Instance();
    EnemyController* enemy = gm ? gm->eController.Get() : nullptr;
    if (!enemy) return;
    enemy->RunToPostion({eng::Ref<eng::Transform>(&player.transform()), Tf}, kAlarmStay);
    enemy->SetAngry(EnemyController::AngryType::Camera);
}

void EnemyCamera::Update() {
    if (!IsInit || IsPreview) return;
    const GameManager* gm = GameManager::Instance();
    if (!gm || gm->state() == GameManager::GameState::Over) return;
    DoUpdateCharacterDetection(gm->pController.Get(), eng::LayerMask(static_cast<uint32_t>(gm->layerEnemyLoSPlayer)));
}

// Walking into the camera switches it off for good: with no task it can never watch again.
void EnemyCamera::OnTriggerEnter(eng::Collider& other) {
    eng::GameObject& go = other.gameObject();
    const GameManager* gm = GameManager::Instance();
    // The layer test is skipped when there is no GameManager; the component test below still
    // decides. It looks only at the collider's own object, not at its parents.
    if (gm && !eng::LayerMask(static_cast<uint32_t>(gm->playerLayer)).Contains(go.layer())) return;
    if (!go.GetComponent<PlayerController>()) return;
    if (BaseStateMachine* machine = stateMachine.Get()) machine->Stop();
    SetConeVisualActive(false);
}

void EnemyCamera::OnDisable() {
    // Enabling the camera again does not resume the watch: Update stays idle until Init has run
    // once more.
    IsInit = false;
    SetConeVisualActive(false);
}

}  // namespace game

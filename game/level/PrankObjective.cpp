/*
 * Runs a trap through its states and supplies the routines that the player and the enemy play on
 * it. SetState is the centre: it stores the value, plays it on both animators and then applies the
 * entry effects, such as the marker, the ready time and the analytics report. The routines set a
 * state, pose the character, start a clip and wait for its length, and they check their references
 * again after a wait because the character may be gone by then. Creation must fix the id and clip
 * records before the animators are set up and the authoring is checked.
 */
#include "game/level/PrankObjective.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/characters/BaseStateMachine.h"
#include "game/characters/MyWaitForSeconds.h"
#include "game/core/EnumUtil.h"
#include "game/data/GameAssetsManager.h"
#include "game/data/ItemIDNames.h"
#include "game/data/LevelDataManager.h"
#include "game/data/UserData.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyTask.h"
#include "game/play/CameraManager.h"
#include "game/play/GameEventsSystem.h"
#include "game/play/GameManager.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerSkinPrefab.h"
#include "game/services/FirebaseManager.h"
#include "game/ui/UI_TrapSetupProgressBar.h"

namespace game {
namespace {
// Both ends belong to the range of valid target ids.
constexpr ItemID kFirstTarget = ItemID::BanAn;
constexpr ItemID kLastTarget = ItemID::BanhRang;
constexpr ItemID kFirstTool = ItemID::Hand;
constexpr ItemID kFirstBundle = ItemID::Bundle_TuSach;
constexpr float kFade = 0.25f;

[[nodiscard]] bool IsTool(ItemID id) {
    // The range is half open, since the first bundle id is no tool. The name test also rejects
    // numbers that fall between two declared ids.
    return id >= kFirstTool && id < kFirstBundle && !EnumUtil::Name(id).empty();
}

[[nodiscard]] int PlayingLevel() {
    const UserData* data = UserData::Instance();
    const LevelDataManager* levels = data ? data->levelDataManager.Get() : nullptr;
    // Level 0 is reported when the user data or its level manager is absent.
    return levels ? levels->playingLevel() : 0;
}

void PlayState(const eng::Ref<eng::Animator>& anim, PrankObjectiveState s) {
    if (eng::Animator* a = anim.Get()) a->Play(std::string(EnumUtil::Name(s)));
}

void Pose(eng::Transform& character, const eng::Transform* pose) {
    // Without a pose the character keeps both position and rotation.
    if (!pose) return;
    character.SetRotation(pose->rotation());
    character.SetPosition(pose->position());
}
}  // namespace

bool PrankTargetID::InTable(ItemID id) { return id >= kFirstTarget && id <= kLastTarget; }

bool PrankObjective::IsCurrencyTrap() const {
    return std::any_of(toolsRequired.begin(), toolsRequired.end(),
                       [](const ToolInfo& t) { return t.itemID == ItemID::Tool_VideoReward; });
}

void PrankObjective::SetState(PrankObjectiveState value) {
    // Stored before the effects run, so code they call already sees the new state. The capture
    // listener below is added once per objective: its flag is not cleared by Reset, so replaying a
    // level does not subscribe twice.
    state = value;
    // Capture only concerns an objective that has been in play, so it listens from then on.
    if (value != PrankObjectiveState::None && !listensForCapture) {
        listensForCapture = true;
        GameEventsSystem::OnPlayerHasBeenCaught.AddListener(this, &PrankObjective::OnPlayerHasBeenCaught);
    }
    PlayAnimTrapEnemy(value);
    PlayAnimTrapPlayer(value);
    EnterState(value);
}

void PrankObjective::EnterState(PrankObjectiveState value) {
    if (value == PrankObjectiveState::DinhTrap) {
        // The report carries the seconds the trap stood ready: ready at 40 and sprung at 55 gives
        // 15.
        if (FirebaseManager* analytics = FirebaseManager::Instance())
            analytics->TriggerTrap(PlayingLevel(), EnumUtil::Name(itemID), eng::Time::time() - timeReady);
    } else if (value == PrankObjectiveState::Ready) {
        eng::Log::Error("{} is Ready", gameObject().name());
        // The reference stays, so going back to Wait later spawns no second marker.
        ReleaseHighLight(false);
        timeReady = eng::Time::time();
    } else if (value == PrankObjectiveState::Wait && !highLight) {
        const GameAssetsManager* assets = GameAssetsManager::Instance();
        if (!assets) return;
        (void)SpawnHighLight(IsCurrencyTrap() ? assets->highLightVideo.Get() : assets->highLightPrankObjective.Get());
    }
}

void PrankObjective::Reset() {
    SetState(PrankObjectiveState::None);
    // Forgetting the marker matters here: a kept reference would stop the next Setup from spawning
    // one.
    ReleaseHighLight(true);
    if (AnimationInfo* use = GetAnimationInfo(AnimationClipName::Use)) use->Stop();
}

void PrankObjective::Setup() {
    // A target that CheckAuthoring left out stays in None, so CanSetup remains false for it.
    if (inPlay) SetState(PrankObjectiveState::Wait);
}

void PrankObjective::RotatePlayer(PlayerController& player) const { Pose(player.transform(), GetPlayerAnimTf()); }

void PrankObjective::RotateEnemy(EnemyController& enemy) const { Pose(enemy.transform(), GetEnemyAnimTf()); }

AnimationInfo* PrankObjective::GetAnimPlayerSetup() {
    AnimationInfo* info = GetAnimationInfo(AnimationClipName::Setup);
    if (!info) {
        // This takes the one spare slot reserved at creation, so records already being played keep
        // their addresses. Later calls find the new record and append nothing.
        animationInfos.emplace_back();
        info = &animationInfos.back();
        info->clipName = AnimationClipName::Setup;
    }
    const GameAssetsManager* assets = GameAssetsManager::Instance();
    // An authored clip wins; the shared low or high clip fills an empty record, and is then kept
    // in it.
    if (!info->clip && assets)
        info->clip = AnimSetupStyle == AnimHighEnum::Low ? assets->anim_PlayerSetupLow : assets->anim_PlayerSetupHigh;
    return info;
}

// Stopping the player's routines during the wait leaves the state at Setup: the enemy's use or
// the capture handling moves it on.
eng::Routine PrankObjective::RoutinePlayerSetup(eng::Ref<PlayerController> player) {
    if (!player) co_return;
    // Taken before RotatePlayer moves him onto the pose, so that FinishPlayerSetup can put him
    // back where he stood.
    const glm::vec3 from = player->transform().position();
    RotatePlayer(*player);
    SetState(PrankObjectiveState::Setup);
    player->currentAnimInfo = GetAnimPlayerSetup();
    // The same duration drives the progress bar and the wait, so both end together.
    const float duration = player->AnimStartSetup(player->currentAnimInfo);
    if (UI_TrapSetupProgressBar* bar = UI_TrapSetupProgressBar::Instance()) bar->Setup(duration);
    MyWaitForSeconds wait(duration);
    co_yield wait;
    // The reference is read again, since the player may have been destroyed during the wait.
    if (PlayerController* p = player.Get()) FinishPlayerSetup(*p, from);
    // The follow-up tasks are started on this component, not on the player's, so stopping his
    // routines later does not cut them short.
    const GameManager* gm = GameManager::Instance();
    if (HasAfterSetupTask() && gm && gm->eController)
        StartRoutine(*this, RoutineEnemyAfterSetup(gm->eController));
}

void PrankObjective::FinishPlayerSetup(PlayerController& player, const glm::vec3& from) {
    // The clip may have shifted the skin relative to the player, so its local rotation and
    // position go back to identity and zero.
    if (PlayerSkinPrefab* s = player.skin.Get()) {
        s->transform().SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
        s->transform().SetLocalPosition(glm::vec3(0.f));
    }
    player.StopAnim(kFade);
    player.transform().SetPosition(from);
    // From here IsReady holds and CanSetup does not, so the enemy can spring the trap and the
    // player cannot set it again.
    SetState(PrankObjectiveState::Ready);
    player.currentTriggerObj = {};
}

eng::Routine PrankObjective::PlayEnemyUseAnim(eng::Ref<EnemyController> enemy) {
    SetState(PrankObjectiveState::Use);
    AnimationInfo* info = GetAnimationInfo(AnimationClipName::Use);
    // The state is already Use at this point, so the object's own animators play even when there
    // is no clip to wait for.
    if (!info || info->Length() <= 0.f || !enemy) co_return;
    RotateEnemy(*enemy);
    enemy->AnimStartUse(info);
    MyWaitForSeconds wait(info->Length());
    co_yield wait;
}

eng::Routine PrankObjective::PlayEnemyTriggerAnim(eng::Ref<EnemyController> enemy) {
    SetState(PrankObjectiveState::DinhTrap);
    PlayAnimCamera("TriggerCamera");
    if (!enemy) co_return;
    // Halted before being posed, so that he does not walk on from the pose while the clip plays.
    enemy->SetSpeed(Speed::None);
    RotateEnemy(*enemy);
    MyWaitForSeconds wait(enemy->AnimStartSurprise(GetAnimationInfo(AnimationClipName::DinhTrap)));
    co_yield wait;
    StopAnimCamera();
}

eng::Routine PrankObjective::PlayEnemySeeTriggerAnim(eng::Ref<EnemyController> enemy) {
    SetState(PrankObjectiveState::DinhTrap);
    if (!enemy) co_return;
    // He turns towards the object from where he stands; unlike the touch routine, this one does
    // not move him onto the pose.
    enemy->RotateToObj(transform());
    enemy->SetSpeed(Speed::None);
    MyWaitForSeconds look(enemy->PlayAnimationInfo(AnimationClipName::DinhTrapSee, -1.f, kFade));
    co_yield look;
    if (!enemy) co_return;
    enemy->StopAnim(kFade);
    enemy->SetDestination(GetPos());
    // A frame passes between setting the destination and the first question whether he has reached
    // it.
    co_yield nullptr;
    if (!enemy) co_return;
    enemy->SetSpeed(Speed::Run);
    while (enemy && !enemy->IsReachDestination()) co_yield nullptr;
}

eng::Routine PrankObjective::PlayEnemyFixAnim(eng::Ref<EnemyController> enemy) {
    // The state is left alone here: a repair plays on the enemy while the trap keeps the state it
    // was sprung in.
    if (!enemy) co_return;
    RotateEnemy(*enemy);
    MyWaitForSeconds wait(enemy->AnimStartFix(GetAnimationInfo(AnimationClipName::Fix)));
    co_yield wait;
}

eng::Routine PrankObjective::RoutineEnemyAfterTrigger(eng::Ref<EnemyController> enemy) {
    // Plain forwarding, not a coroutine: the list is copied into QueueTasks, whose frame keeps its
    // own copy through the waits.
    return QueueTasks(afterTriggerTasks, std::move(enemy));
}

eng::Routine PrankObjective::RoutineEnemyAfterSetup(eng::Ref<EnemyController> enemy) {
    return QueueTasks(afterSetupTasks, std::move(enemy));
}

// Normal tasks run right after the enemy's current one; the others pre-empt it by priority.
eng::Routine PrankObjective::QueueTasks(std::vector<std::shared_ptr<EnemyTask>> tasks, eng::Ref<EnemyController> enemy) {
    BaseStateMachine* machine = enemy ? enemy->stateMachine.Get() : nullptr;
    if (tasks.empty() || !machine) {
        // Even with nothing to queue the routine takes one frame, so it does not finish within the
        // call that starts it.
        co_yield nullptr;
        co_return;
    }
    BaseStateMachine::TaskList normal, trigger;
    for (const auto& task : tasks) {
        // Each task is bound to this enemy before the machine receives it. The split keeps the
        // authored order: for priorities Normal, other, Normal, the first and third go to one list
        // and the second to the other.
        task->SetData(eng::Ref<BaseBotAnimation>(enemy.Get()));
        (task->priority == Task::TaskPriority::Normal ? normal : trigger).push_back(task);
    }
    co_yield machine->IE_AddNormalTasks(normal);
    // The machine is fetched again through the enemy, because the first hand-over may take several
    // frames and either could be gone afterwards.
    if (BaseStateMachine* m = enemy ? enemy->stateMachine.Get() : nullptr) co_yield m->IE_AddTriggerTask(trigger);
    co_yield nullptr;
}

void PrankObjective::DoneEnemyUse() {
    if (AnimationInfo* info = GetAnimationInfo(AnimationClipName::Use)) info->Done();
}

void PrankObjective::DoneEnemyTrigger() {
    if (AnimationInfo* info = GetAnimationInfo(AnimationClipName::DinhTrap)) info->Done();
}

void PrankObjective::DoneFix(EnemyController& enemy) {
    if (AnimationInfo* info = GetAnimationInfo(AnimationClipName::Fix)) info->Play(enemy, -1.f, false);
}

void PrankObjective::PlayAnimTrapEnemy(PrankObjectiveState s) { PlayState(animEnemy, s); }

void PrankObjective::PlayAnimTrapPlayer(PrankObjectiveState s) { PlayState(animPlayer, s); }

void PrankObjective::PlayAnimCamera(const std::string& stateName) {
    if (eng::Animator* a = anim_AnimatedTriggerCamera.Get()) a->Play(stateName);
}

void PrankObjective::StopAnimCamera() {
    if (eng::Animator* a = anim_AnimatedTriggerCamera.Get()) a->Play("Empty", -1, 0.f);
    // Raised even when the trap has no camera animator, so listeners hear of the end in both
    // cases; the zoom is reset likewise.
    GameEventsSystem::OnStopAnimCamera.Invoke();
    if (CameraManager* cam = CameraManager::Instance()) cam->SetZoom(false, true, false);
}

void PrankObjective::Awake() {
    // Must come before Item::Awake, which copies itemID into the schedule entries; afterwards they
    // would keep the old id.
    if (authoredID.value != ItemID::None) itemID = authoredID.value;
    Item::Awake();
    // An authored collider has precedence; otherwise the object's own is used, and CheckAuthoring
    // complains if that is missing too.
    if (!triggerCollider) triggerCollider = eng::Ref<eng::Collider>(GetComponent<eng::Collider>());
    // Runs after Item::Awake has renamed Trigger records to DinhTrap, so the springing clip is
    // found under the name the animators use.
    SetupAnimators();
    CheckAuthoring();
}

void PrankObjective::SetupAnimators() {
    if (eng::Animator* a = animEnemy.Get()) OverrideRecordClips(*a);
    if (eng::Animator* a = animPlayer.Get()) OverrideRecordClips(*a);
    eng::Animator* cam = anim_AnimatedTriggerCamera.Get();
    if (!cam || !cam->Controller()) return;
    auto set = std::make_shared<eng::AnimatorOverrideController>(cam->Controller()->clips);
    // The camera takes this one clip, under the state name that PlayEnemyTriggerAnim plays.
    // Without a record the placeholder stays.
    if (const AnimationInfo* info = GetAnimationInfo(AnimationClipName::TriggerCamera); info && info->clip)
        set->Override("TriggerCamera", info->clip);
    cam->SetOverrides(std::move(set));
}

// A target nobody could set or spring would hang the level's win: it is left out instead.
void PrankObjective::CheckAuthoring() {
    // The loop goes on after a bad entry, so each wrong tool gets its own warning.
    for (const ToolInfo& t : toolsRequired) {
        if (IsTool(t.itemID)) continue;
        eng::Log::Warning("Prank target '{}' requires {}, which is not a tool; left out of play", gameObject().name(),
                          static_cast<int>(t.itemID));
        inPlay = false;
    }
    if (!triggerCollider) {
        eng::Log::Warning("Prank target '{}' has no trigger volume; left out of play", gameObject().name());
        inPlay = false;
    }
}

void PrankObjective::OnPlayerHasBeenCaught(EnemyController* /*enemy*/, PlayerController* player) {
    // Worked out once, up front: SetState below changes the state to None, and the later test for
    // the player's animator still needs the old answer.
    const bool busy = state == PrankObjectiveState::DinhTrap || state == PrankObjectiveState::Setup ||
                      state == PrankObjectiveState::Use;
    if (busy && animEnemy) {
        // Activated first, so that the None state is played on an active object.
        animEnemy->gameObject().SetActive(true);
        SetState(PrankObjectiveState::None);
    }
    if (busy && animPlayer) animPlayer->gameObject().SetActive(false);
    // Not tied to busy: the caught player's current clip stops even if it belongs to another
    // object.
    if (player && player->currentAnimInfo) player->currentAnimInfo->Stop();
}

}  // namespace game

namespace eng {
bool FieldCodec<game::PrankTargetID>::Load(const nlohmann::json& j, game::PrankTargetID& out, const LoadContext&,
                                           std::string& error) {
    // The comma operator lets one statement fill in the error and return false. A value such as
    // 2001.0 is refused, because it is parsed as a floating-point number.
    if (!j.is_number_integer()) return error = "expected a prank target id", false;
    const auto id = static_cast<game::ItemID>(j.get<long long>());
    if (!game::PrankTargetID::InTable(id))
        return error = "prank target id " + std::to_string(j.get<long long>()) + " is outside 2000..2054", false;
    // Written after both tests have passed, so a failed load leaves the previous id in place.
    out.value = id;
    return true;
}
}  // namespace eng

/*
 * Plays out the catch that ends in a beating. StartTask looks up the player, announces the catch
 * and marks the enemy's state; UpdateTask then goes through Glare, RunDown and StartBeating before
 * announcing the beating. The phases share the player reference and the enemy's navigation agent,
 * which Glare switches off and RunDown switches on again, so their order matters.
 */
#include "game/enemies/EnemyCatchedPlayerTaskCoroutine.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "game/characters/MyWaitForSeconds.h"
#include "game/characters/SteppedRoutine.h"
#include "game/data/UserData.h"
#include "game/enemies/EnemyController.h"
#include "game/play/GameEventsSystem.h"
#include "game/play/GameManager.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerSkinPrefab.h"

namespace game {
namespace {

// Vibration counts as on when there is no user data or setting manager to ask.
bool VibrationOn() {
    const UserData* data = UserData::Instance();
    const SettingManager* settings = data ? data->settingManager.Get() : nullptr;
    return !settings || settings->enableVibrate();
}

}  // namespace

void EnemyCatchedPlayerTaskCoroutine::StartTask(EnemyTask& _task) {
    EnemyTaskCoroutine::StartTask(_task);
    const GameManager* gm = GameManager::Instance();
    player = gm ? gm->pController : eng::Ref<PlayerController>();
    EnemyController* e = Enemy();
    if (!player) eng::Log::Warning("Enemy task {}: there is no player to catch; he stands still", _task.Name());
    // Invoked even when the player or the enemy is missing, so listeners can receive null. They
    // run before State is changed below.
    GameEventsSystem::OnPlayerHasBeenCaught.Invoke(e, player.Get());
    if (e) e->State = EnemyController::EnemyState::CatchedPlayer;
}

eng::Routine EnemyCatchedPlayerTaskCoroutine::UpdateTask() {
    if (!player || !Enemy()) co_return;
    co_yield StepThrough(Glare());
    co_yield StepThrough(RunDown());
    // Checked again because either may have gone during the yields, and RunDown also ends early in
    // that case; StartBeating dereferences both.
    if (!player || !Enemy()) co_return;
    MyWaitForSeconds punish(StartBeating());
    while (punish.KeepWaiting()) co_yield nullptr;
    GameEventsSystem::OnPlayerBeaten.Invoke();
}

eng::Routine EnemyCatchedPlayerTaskCoroutine::Glare() {
    EnemyController* e = Enemy();
    // Stays disabled for the whole glare; RunDown enables it before setting a destination.
    if (eng::NavMeshAgent* agent = e->Agent.Get()) agent->SetEnabled(false);
    e->RotateToObj(player->transform());
    MyWaitForSeconds glare(e->PlayAnim(AnimationClipName::Angry, BaseAnimation::kCannedFade));
    GameEventsSystem::OnPlayerBeFear.Invoke(e, player.Get());
    while (glare.KeepWaiting()) co_yield nullptr;
}

eng::Routine EnemyCatchedPlayerTaskCoroutine::RunDown() {
    if (!player || !Enemy()) co_return;
    EnemyController* e = Enemy();
    GameEventsSystem::OnEnemyRunToPlayer.Invoke(e, player.Get());
    e->StopAnim(BaseAnimation::kCannedFade);
    if (eng::NavMeshAgent* agent = e->Agent.Get()) agent->SetEnabled(true);
    e->SetSpeed(e->runSpeed);
    e->SetDestination(player->GetPos());
    while (player && Enemy() && !Enemy()->IsReachDestination()) {
        Enemy()->SetDestination(player->GetPos());
        co_yield nullptr;
    }
}

float EnemyCatchedPlayerTaskCoroutine::StartBeating() const {
    EnemyController* e = Enemy();
    PlayerSkinPrefab* enemySkin = e->Skin();
    if (enemySkin) enemySkin->transform().SetParent(nullptr, true);
    const float length = e->AnimStartPunish();
    if (PlayerSkinPrefab* playerSkin = player->Skin()) {
        playerSkin->transform().SetParent(nullptr, true);
        // The player's skin takes the enemy skin's position and rotation so that the paired clips
        // play from one spot. Without an enemy skin it is detached but not moved.
        if (enemySkin) {
            playerSkin->transform().SetPosition(enemySkin->transform().position());
            playerSkin->transform().SetRotation(enemySkin->transform().rotation());
        }
    }
    player->PlayAnim(AnimationClipName::Beaten, BaseAnimation::kCannedFade);
    if (VibrationOn()) eng::Platform::Vibrate();
    return length;
}

}  // namespace game

/*
 * Drives one round from set-up to result. Init prepares what Run starts: the characters' machines
 * and the timer routine, which on each step adds the frame's time, refreshes percent and switches
 * stage when a new one is due. A chaser's touch or the timer running out calls EndGame, which
 * replaces the timer with the end routine, and that opens the popup last. percent stops changing
 * once the timer is gone, so the coins paid are worked out from the moment the round ended.
 */
#include "game/operaking/OperaKingGameManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshSourceCollector.h"
#include "engine/routine/RoutineScheduler.h"
#include "game/operaking/OperaKingEnemyController.h"
#include "game/operaking/OperaKingEndPopup.h"
#include "game/operaking/OperaKingPlayerController.h"
#include "game/player/PlayerSkinPrefab.h"
#include "game/ui/PopupManager.h"

namespace game {
namespace {

// Calls name T themselves, since a list of pointers to different subclasses gives nothing to
// deduce it from. Null characters are skipped.
template <typename T>
void Each(std::initializer_list<T*> characters, auto&& action) {
    for (T* c : characters)
        if (c) action(*c);
}

}  // namespace

void OperaKingGameManager::Init() {
    SetupNavMesh();
    Each<OperaKingBaseController>({player.Get(), enemy.Get(), dog.Get()}, [](auto& c) { c.Init(); });
    isEnd = false;
    isRunning = false;
    // No stage is in force yet, so the first one the timer finds counts as a change and gets
    // played.
    stateIdx = -1;
    percent = 0.f;
    if (eng::Image* bar = timePrgress.Get()) bar->fillAmount = 0.f;
    if (eng::Text* text = txtCoin.Get()) text->text = "0";
}

// The agents' radius is kept off the floor's edge by the bake, so the floor is authored a little
// larger than the bounds and every clamped point stays reachable.
void OperaKingGameManager::SetupNavMesh() {
    std::vector<eng::NavMeshBuildSource> sources;
    if (const eng::BoxCollider* floor = arenaFloor.Get())
        eng::NavMeshSourceCollector::Append(*floor, eng::NavMesh::WalkableArea, sources);
    eng::NavMeshBuildSettings settings;
    // With bounds of 4 and this radius, the floor has to reach beyond 4.3 for a point clamped to 4
    // to stay on the mesh.
    settings.agentRadius = 0.3f;
    settings.agentHeight = 1.8f;
    settings.cellSize = 0.1f;
    const auto data = sources.empty() ? nullptr : eng::NavMeshBuilder::Build(settings, sources, "arena");
    if (!data) {
        eng::Log::Error("Navmesh Data Cannot Null!");
        return;
    }
    // Old data goes only after the new bake has succeeded; a failed one returns above and leaves
    // the old in place.
    eng::NavMesh::RemoveAllNavMeshData();
    navMeshInstance = eng::NavMesh::AddNavMeshData(data);
}

void OperaKingGameManager::Run() {
    if (isEnd || isRunning) return;
    isRunning = true;
    Each<OperaKingBaseController>({player.Get(), enemy.Get(), dog.Get()}, [](auto& c) { c.RunStateMachine(); });
    eng::StartRoutine(*this, IETimer());
}

void OperaKingGameManager::MovePlayer(bool isMove) {
    if (isEnd) return;
    if (OperaKingPlayerController* p = player.Get()) p->SetIsMoving(isMove);
}

void OperaKingGameManager::EndGame(bool isWin) {
    if (isEnd) return;
    // Must come before IEEnd is started, or it would stop that routine too. On a win the caller is
    // the timer itself, which returns straight afterwards.
    eng::StopAllRoutines(*this);
    isEnd = true;
    eng::Log::Info("++++++++++ isWin {}", isWin ? "True" : "False");
    Each<OperaKingBaseController>({enemy.Get(), player.Get(), dog.Get()}, [](auto& c) { c.Stop(); });
    eng::StartRoutine(*this, IEEnd(isWin));
}

int OperaKingGameManager::CoinsFor(float share) const {
    // The cast drops the fraction: with a reward of 500, a share of 0.25 gives 125 and 0.999 gives
    // 499.
    return static_cast<int>(std::clamp(share, 0.f, 1.f) * static_cast<float>(CoinReward));
}

void OperaKingGameManager::SetStateIdx(int index) {
    // Stored before the range check, so an index outside the list is remembered but leaves music
    // and speeds alone.
    stateIdx = index;
    if (index < 0 || index >= static_cast<int>(states.size())) return;
    const GameState& stage = states[static_cast<size_t>(index)];
    stage.Play();
    Each<OperaKingBaseController>({enemy.Get(), dog.Get(), player.Get()},
                                  [&stage](auto& c) { c.gameSpeed = stage.speed; });
}

// Works without a manager too, with bounds of -4 and 4. Height is dropped: (5.2, 1, -7) becomes
// (4, 0, -4). Each minimum must not exceed its maximum, as std::clamp requires.
glm::vec3 OperaKingGameManager::ClampToArena(const glm::vec3& point) {
    const OperaKingGameManager* m = Instance();
    const auto bound = [m](int OperaKingGameManager::*field, int fallback) {
        return static_cast<float>(m ? m->*field : fallback);
    };
    return {std::clamp(point.x, bound(&OperaKingGameManager::minX, -4), bound(&OperaKingGameManager::maxX, 4)), 0.f,
            std::clamp(point.z, bound(&OperaKingGameManager::minZ, -4), bound(&OperaKingGameManager::maxZ, 4))};
}

void OperaKingGameManager::OnDestroy() {
    if (navMeshInstance.valid()) eng::NavMesh::RemoveNavMeshData(navMeshInstance);
    Singleton::OnDestroy();
}

// The share survived is capped at the whole time, so a long last frame cannot pay above the reward.
void OperaKingGameManager::ShowProgress(float elapsed) {
    // 5 seconds of 20 give 0.25. A PlayTime of zero never gets here, because the timer ends the
    // round before its first step.
    percent = std::min(1.f, elapsed / PlayTime);
    if (eng::Image* bar = timePrgress.Get()) bar->fillAmount = percent;
    if (eng::Text* text = txtCoin.Get()) text->text = std::to_string(CurrentCoins());
}

int OperaKingGameManager::StageAt(float elapsed) const {
    int found = -1;
    // The last match wins, so stages belong in ascending order of time. With times 0, 10 and 15,
    // 12 seconds gives index 1; at exactly 10 it is still 0.
    for (size_t i = 0; i < states.size(); ++i)
        if (static_cast<float>(states[i].time) < elapsed) found = static_cast<int>(i);
    return found;
}

eng::Routine OperaKingGameManager::IETimer() {
    float elapsed = 0.f;
    for (;;) {
        // Tested before time is added, so the full bar is shown first and the win follows on the
        // next step. A touch in between still loses.
        if (elapsed >= PlayTime) {
            EndGame(true);
            co_return;
        }
        elapsed += eng::Time::deltaTime();
        ShowProgress(elapsed);
        // Comparing with stateIdx keeps Play from being called again on every frame of the same
        // stage.
        if (const int stage = StageAt(elapsed); stage >= 0 && stage != stateIdx) SetStateIdx(stage);
        co_yield nullptr;
    }
}

eng::Routine OperaKingGameManager::IEEnd(bool isWin) {
    OperaKingPlayerController* p = player.Get();
    if (isWin) {
        if (p) p->PlayAnim(AnimationClipName::Win, BaseAnimation::kCannedFade);
        co_yield eng::WaitForSeconds{kWinWait};
    } else {
        if (p) p->AnimStartFear();
        // Waits for the whole punishment. If that returns early because a character is gone, the
        // result still opens.
        co_yield IEPunish();
    }
    OpenResult(isWin);
}

// The enemy punishes every loss, also the dog's: angry on the spot, then he runs to the player and
// beats him.
eng::Routine OperaKingGameManager::IEPunish() {
    OperaKingEnemyController* e = enemy.Get();
    OperaKingPlayerController* p = player.Get();
    if (!e || !p) co_return;
    if (eng::NavMeshAgent* agent = e->Agent.Get()) agent->SetEnabled(false);
    e->RotateToObj(p->transform());
    co_yield eng::WaitForSeconds{e->PlayAnim(AnimationClipName::Angry, BaseAnimation::kCannedFade)};
    // Both are fetched again after each wait, since either may have been destroyed meanwhile and
    // the old pointers would dangle.
    e = enemy.Get();
    p = player.Get();
    if (!e || !p) co_return;
    e->StopAnim(BaseAnimation::kCannedFade);
    e->SetSpeed(Speed::Run);
    e->SetDestination(p->GetPos());
    // The deadline covers only the run, not the angry animation before it.
    const float giveUp = eng::Time::time() + kPunishGiveUp;
    while (!e->IsReachDestination() && eng::Time::time() < giveUp) {
        e->SetDestination(p->GetPos());
        co_yield nullptr;
        e = enemy.Get();
        p = player.Get();
        if (!e || !p) co_return;
    }
    PlayerSkinPrefab* enemyModel = e->Skin();
    // The models leave their characters so that the player's can be put exactly where the enemy's
    // stands, facing the same way. Nothing here attaches them again.
    if (enemyModel) enemyModel->transform().SetParent(nullptr);
    // The length is kept, not waited for yet, so that the beaten animation starts alongside the
    // punishment.
    const float punish = e->AnimStartPunish();
    if (PlayerSkinPrefab* playerModel = p->Skin(); playerModel && enemyModel) {
        playerModel->transform().SetParent(nullptr);
        playerModel->transform().SetPositionAndRotation(enemyModel->transform().position(),
                                                        enemyModel->transform().rotation());
    }
    p->PlayAnim(AnimationClipName::Beaten, BaseAnimation::kCannedFade);
    co_yield eng::WaitForSeconds{punish};
}

void OperaKingGameManager::OpenResult(bool isWin) const {
    PopupManager* popups = PopupManager::Instance();
    if (!popups) {
        eng::Log::Warning("The arena's result cannot be shown: there is no popup manager");
        return;
    }
    // Worked out now and captured by value, so the callback does not depend on this manager when
    // it runs. isWin picks only the popup; the coins follow the same formula either way.
    const int score = CurrentCoins();
    popups->OpenPopup<OperaKingEndPopup>(isWin ? PopupID::PopupOperaKingWin : PopupID::PopupOperaKingLose,
                                         [score](OperaKingEndPopup& popup) { popup.SetResult(true, score); });
}

}  // namespace game

/*
 * Picks one point for a chaser to run to, hands it to the bot with a running speed and then polls
 * once a frame until the bot reports arrival. StartTask does the steering once, so a run aimed at
 * the player keeps to the spot where he stood at the start.
 */
#include "game/operaking/OperaKingMoveTaskCoroutine.h"

#include "engine/core/Random.h"
#include "engine/nav/NavMesh.h"
#include "game/operaking/OperaKingEnemyController.h"
#include "game/operaking/OperaKingGameManager.h"
#include "game/operaking/OperaKingPlayerController.h"

namespace game {
namespace {

[[nodiscard]] glm::vec3 PickDestination(const glm::vec3& ahead) {
    const OperaKingGameManager* manager = OperaKingGameManager::Instance();
    const OperaKingPlayerController* player = manager ? manager->player.Get() : nullptr;
    // The draws run from 0 to 99, and the 25 multiples of 4 pick the player; with no player such a
    // draw falls through to the point ahead.
    if (eng::Random::Range(0, 100) % 4 == 0 && player) return player->GetPos();
    if (eng::NavMesh::SamplePosition(ahead, OperaKingMoveTaskCoroutine::kOnMeshTolerance)) return ahead;
    return glm::vec3(0.f);
}

}  // namespace

void OperaKingMoveTaskCoroutine::StartTask() {
    auto* chaser = dynamic_cast<OperaKingEnemyController*>(Bot());
    if (!chaser) return;
    chaser->StopAnim(BaseAnimation::kCannedFade);
    const glm::vec3 ahead = OperaKingGameManager::ClampToArena(chaser->GetPos() + kAhead * chaser->transform().forward());
    destination = PickDestination(ahead);
    chaser->SetDestination(destination);
    chaser->SetSpeed(chaser->gameSpeed * chaser->GetSpeed(Speed::Run));
}

eng::Routine OperaKingMoveTaskCoroutine::UpdateTask() {
    for (;;) {
        BaseBotAnimation* bot = Bot();
        if (!bot || bot->IsReachDestination()) co_return;
        co_yield nullptr;
    }
}

}  // namespace game

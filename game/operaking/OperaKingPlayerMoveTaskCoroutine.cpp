/*
 * Sends the player running once and then watches each frame for the end of the dash. StartTask
 * sets the goal and speed; UpdateTask stops him whichever way the loop ends, as long as the bot
 * still exists.
 */
#include "game/operaking/OperaKingPlayerMoveTaskCoroutine.h"

#include "game/operaking/OperaKingGameManager.h"
#include "game/operaking/OperaKingPlayerController.h"

namespace game {

void OperaKingPlayerMoveTaskCoroutine::StartTask() {
    auto* player = dynamic_cast<OperaKingPlayerController*>(Bot());
    if (!player) return;
    player->StopAnim(BaseAnimation::kCannedFade);
    destination = OperaKingGameManager::ClampToArena(player->GetPos() + kAhead * player->transform().forward());
    player->SetDestination(destination);
    player->SetSpeed(player->gameSpeed * player->GetSpeed(Speed::Run));
}

eng::Routine OperaKingPlayerMoveTaskCoroutine::UpdateTask() {
    for (;;) {
        auto* player = dynamic_cast<OperaKingPlayerController*>(Bot());
        // The button state is polled rather than awaited as an event, so letting go ends the dash
        // at the next resumption.
        if (!player || !player->IsMoving() || player->IsReachDestination()) break;
        co_yield nullptr;
    }
    // Let go short of the point: he stops where he is rather than coasting on.
    if (BaseBotAnimation* bot = Bot()) {
        bot->SetSpeed(0.f);
        if (eng::NavMeshAgent* agent = bot->Agent.Get()) agent->SetEnabled(false);
    }
}

}  // namespace game

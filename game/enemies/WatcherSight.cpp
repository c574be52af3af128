/*
 * Decides whether a watcher may see a target through a row of tests, each of which can refuse.
 */
#include "game/enemies/WatcherSight.h"

#include "game/characters/BaseStateMachine.h"
#include "game/play/GameManager.h"
#include "game/player/PlayerController.h"

namespace game {

bool WatcherMaySeePlayer(const BaseStateMachine* machine, BaseAnimation* target) {
    if (!dynamic_cast<PlayerController*>(target)) return false;
    if (!machine || !machine->curTask || !machine->curTask->CanDetectOtherCharacter()) return false;
    const GameManager* gm = GameManager::Instance();
    const PlayerController* player = gm ? gm->pController.Get() : nullptr;
    // Hiding is asked of the game manager's player, not of `target`; with none registered the
    // answer is yes.
    return !(player && player->IsHiding());
}

}  // namespace game

/*
 * Ties one watcher to the capture and game-over events and keeps both listener ids so that they
 * can be removed later.
 */
#include "game/enemies/StopOnLevelEnd.h"

#include "game/characters/BaseBotAnimation.h"
#include "game/play/GameEventsSystem.h"

namespace game {

void StopOnLevelEnd::Listen(BaseBotAnimation& watcher) {
    Drop();
    // Captured by value, so the listeners use neither `this` nor a raw watcher pointer.
    const eng::Ref<BaseBotAnimation> who(&watcher);
    caught = GameEventsSystem::OnPlayerHasBeenCaught.AddListener([who](EnemyController*, PlayerController*) {
        if (BaseBotAnimation* w = who.Get()) w->Stop();
    });
    over = GameEventsSystem::OnGameOver.AddListener([who](bool) {
        if (BaseBotAnimation* w = who.Get()) w->Stop();
    });
}

void StopOnLevelEnd::Drop() {
    if (caught) GameEventsSystem::OnPlayerHasBeenCaught.RemoveListener(*caught);
    if (over) GameEventsSystem::OnGameOver.RemoveListener(*over);
    // Emptied ids make a repeated Drop do nothing.
    caught.reset();
    over.reset();
}

}  // namespace game

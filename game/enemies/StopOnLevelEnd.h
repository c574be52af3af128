#pragma once
#include <optional>

#include "engine/core/Ref.h"
#include "game/play/OvoEvent.h"

namespace game {

class BaseBotAnimation;

// The enemy's helpers that watch for the player (the security cameras, the guard dog) freeze once
// he is caught or the level is over. A watcher keeps one of these and calls Listen when it is set
// up for a level; from then on either hub event stops it. Listening again drops the earlier
// listeners first, so a watcher set up for another level still stops once; the listeners go when
// this object does, and a watcher destroyed meanwhile is skipped.
class StopOnLevelEnd {
public:
    StopOnLevelEnd() = default;
    ~StopOnLevelEnd() { Drop(); }
    StopOnLevelEnd(const StopOnLevelEnd&) = delete;
    StopOnLevelEnd& operator=(const StopOnLevelEnd&) = delete;

    // Stops `watcher` on the next capture or game over.
    void Listen(BaseBotAnimation& watcher);
    // Listens no more.
    void Drop();

private:
    std::optional<OvoListenerId> caught;
    std::optional<OvoListenerId> over;
};

}  // namespace game

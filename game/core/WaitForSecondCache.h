#pragma once
#include <map>

#include "engine/routine/Routine.h"

namespace game {

// Shared wait objects, so routines that wait the same common lengths hand over one object instead
// of building a new one at every wait. Game-time waits stop while the game is paused (time scale 0);
// the WAIT_REAL_ ones keep running. Yield them directly: `co_yield WaitForSecondCache::WAIT_TIME_ONE;`.
class WaitForSecondCache {
public:
    static const eng::WaitForSeconds WAIT_TIME_MIN;
    static const eng::WaitForSeconds WAIT_TIME_ZERO_POINT_ONE;
    static const eng::WaitForSeconds WAIT_TIME_QUARTER;
    static const eng::WaitForSeconds WAIT_TIME_ZERO_POINT_THIRTY_FIVE;
    static const eng::WaitForSeconds WAIT_TIME_HAFT;
    static const eng::WaitForSeconds WAIT_TIME_ONE;
    static const eng::WaitForSeconds WAIT_TIME_ONE_POINT_FIVE;
    static const eng::WaitForSeconds WAIT_TIME_TWO;
    static const eng::WaitForSeconds WAIT_TIME_TWO_POINT_FIVE;
    static const eng::WaitForSeconds WAIT_TIME_THREE;
    static const eng::WaitForSeconds WAIT_TIME_FOUR;
    static const eng::WaitForSeconds WAIT_TIME_FIVE;
    static const eng::WaitForSeconds WAIT_TIME_EIGHT;
    static const eng::WaitForSecondsRealtime WAIT_REAL_ZERO_POINT_ONE;
    static const eng::WaitForSecondsRealtime WAIT_REAL_ONE;
    static const eng::WaitForSecondsRealtime WAIT_REAL_TWO;
    static const eng::WaitForSecondsRealtime WAIT_REAL_THREE;

    // The game-time wait of exactly `key` seconds, made on the first request for that key and the
    // same object on every later one.
    [[nodiscard]] static const eng::WaitForSeconds& GetWFSCache(float key);

    WaitForSecondCache() = delete;

private:
    [[nodiscard]] static std::map<float, eng::WaitForSeconds>& Dictionary();
};

}  // namespace game

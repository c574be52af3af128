/*
 * Builds the shared wait objects in two separate stores: fixed constants for common lengths, and a
 * map keyed by seconds that GetWFSCache fills on demand. The two never meet, so GetWFSCache(1.f)
 * returns the map's own object, not WAIT_TIME_ONE. Nothing removes map entries, so each distinct
 * length stays for the whole run.
 */
#include "game/core/WaitForSecondCache.h"

namespace game {

const eng::WaitForSeconds WaitForSecondCache::WAIT_TIME_MIN{0.05f};
const eng::WaitForSeconds WaitForSecondCache::WAIT_TIME_ZERO_POINT_ONE{0.1f};
const eng::WaitForSeconds WaitForSecondCache::WAIT_TIME_QUARTER{0.25f};
const eng::WaitForSeconds WaitForSecondCache::WAIT_TIME_ZERO_POINT_THIRTY_FIVE{0.35f};
const eng::WaitForSeconds WaitForSecondCache::WAIT_TIME_HAFT{0.5f};
const eng::WaitForSeconds WaitForSecondCache::WAIT_TIME_ONE{1.f};
const eng::WaitForSeconds WaitForSecondCache::WAIT_TIME_ONE_POINT_FIVE{1.5f};
const eng::WaitForSeconds WaitForSecondCache::WAIT_TIME_TWO{2.f};
const eng::WaitForSeconds WaitForSecondCache::WAIT_TIME_TWO_POINT_FIVE{2.5f};
const eng::WaitForSeconds WaitForSecondCache::WAIT_TIME_THREE{3.f};
const eng::WaitForSeconds WaitForSecondCache::WAIT_TIME_FOUR{4.f};
const eng::WaitForSeconds WaitForSecondCache::WAIT_TIME_FIVE{5.f};
const eng::WaitForSeconds WaitForSecondCache::WAIT_TIME_EIGHT{8.f};
const eng::WaitForSecondsRealtime WaitForSecondCache::WAIT_REAL_ZERO_POINT_ONE{0.1f};
const eng::WaitForSecondsRealtime WaitForSecondCache::WAIT_REAL_ONE{1.f};
const eng::WaitForSecondsRealtime WaitForSecondCache::WAIT_REAL_TWO{2.f};
const eng::WaitForSecondsRealtime WaitForSecondCache::WAIT_REAL_THREE{3.f};

std::map<float, eng::WaitForSeconds>& WaitForSecondCache::Dictionary() {
    // Function-local so that routines started from other static initialisers find it built.
    static std::map<float, eng::WaitForSeconds> dictionaryWPS;
    return dictionaryWPS;
}

// Keys match by exact float value, so computed lengths that differ only in the last bit get
// separate entries.
const eng::WaitForSeconds& WaitForSecondCache::GetWFSCache(float key) {
    auto& dictionary = Dictionary();
    auto it = dictionary.find(key);
    if (it == dictionary.end()) it = dictionary.emplace(key, eng::WaitForSeconds(key)).first;
    // Inserting into a std::map does not move its existing elements, so references handed out
    // earlier stay valid as it grows.
    return it->second;
}

}  // namespace game

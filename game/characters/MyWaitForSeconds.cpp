/*
 * Compares the time elapsed since construction with the duration; a duration of zero ends at the
 * first check.
 */
#include "game/characters/MyWaitForSeconds.h"

#include "engine/core/Time.h"

namespace game {

MyWaitForSeconds::MyWaitForSeconds(float waitSeconds) : seconds(waitSeconds), startTime(eng::Time::time()) {}

bool MyWaitForSeconds::KeepWaiting() { return eng::Time::time() - startTime < seconds; }

}  // namespace game

/*
 * Keeps a camera still by yielding a single wait of the record's duration, leaving the head
 * untouched.
 */
#include "game/enemies/EnemyCameraIdleTaskCoroutine.h"

#include "game/characters/MyWaitForSeconds.h"
#include "game/characters/SteppedRoutine.h"

namespace game {
eng::Routine EnemyCameraIdleTaskCoroutine::UpdateTask() { co_yield StepThrough(MyWaitForSeconds(task()->duration)); }

}  // namespace game

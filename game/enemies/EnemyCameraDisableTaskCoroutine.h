#pragma once
#include "game/enemies/EnemyCameraIdleTaskCoroutine.h"

namespace game {

// Body of a security camera's resting task: timed like the still task; the records authored for
// it do not let the camera watch, so its cone is hidden meanwhile.
class EnemyCameraDisableTaskCoroutine : public EnemyCameraIdleTaskCoroutine {};

}  // namespace game

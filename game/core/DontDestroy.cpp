/*
 * Marks the component's own object as persistent when Start runs.
 */
#include "game/core/DontDestroy.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game {
void DontDestroy::Start() { eng::DontDestroyOnLoad(gameObject()); }

}  // namespace game

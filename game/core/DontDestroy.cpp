/*
 * Calls DontDestroyOnLoad on its own object from Start, not at construction, to keep it across
 * scene loads.
 */
#include "game/core/DontDestroy.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game {
namespace {
const bool registered = eng::ComponentRegistry::Register<DontDestroy>("DontDestroy");
}

void DontDestroy::Start() { eng::DontDestroyOnLoad(gameObject()); }

}  // namespace game

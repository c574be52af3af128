#include "game/player/PetSkinPrefab.h"

#include "engine/core/ComponentRegistry.h"

namespace game {
namespace {
const bool registered = eng::ComponentRegistry::Register<PetSkinPrefab>(
    "PetSkinPrefab", [](auto& f) { f.template Base<PlayerSkinPrefab>(); });
}
}  // namespace game

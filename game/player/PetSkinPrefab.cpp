/*
 * Registers the pet skin with its task records on top of the player skin's fields, and looks a
 * record up by animation clip.
 */
#include "game/player/PetSkinPrefab.h"

#include "engine/core/ComponentRegistry.h"

namespace game {
namespace {
const bool registered = eng::ComponentRegistry::Register<PetSkinPrefab>("PetSkinPrefab", [](auto& f) {
    f.template Base<PlayerSkinPrefab>();
    f.Field("tasks", &PetSkinPrefab::tasks);
});
}  // namespace

std::shared_ptr<PetTask> PetSkinPrefab::GetTask(AnimationClipName clipName) const {
    // Null entries are skipped, and when two records share a clip the earlier one wins.
    for (const auto& task : tasks)
        if (task && task->animationName == clipName) return task;
    return nullptr;
}

}  // namespace game

/*
 * Finds a pet's task record by its clip in a linear scan that skips empty entries.
 */
#include "game/player/PetSkinPrefab.h"


namespace game {
std::shared_ptr<PetTask> PetSkinPrefab::GetTask(AnimationClipName clipName) const {
    for (const auto& task : tasks)
        if (task && task->animationName == clipName) return task;
    return nullptr;
}

}  // namespace game

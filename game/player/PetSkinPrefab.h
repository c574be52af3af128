#pragma once
#include <memory>
#include <vector>

#include "game/characters/AnimationClipName.h"
#include "game/characters/PetTask.h"
#include "game/player/PlayerSkinPrefab.h"

namespace game {

// The model of a pet, the guard dog or a security camera: a player skin that also carries the
// character's own authored task records (the dog's bark, sniff and block).
class PetSkinPrefab : public PlayerSkinPrefab {
public:
    std::vector<std::shared_ptr<PetTask>> tasks;

    // The first record whose clip is `clipName`, or none.
    [[nodiscard]] std::shared_ptr<PetTask> GetTask(AnimationClipName clipName) const;
};

}  // namespace game

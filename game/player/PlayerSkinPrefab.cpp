/*
 * Finds clip records by scanning in order; the pointer returned goes into animationInfos, so
 * resizing that vector invalidates it.
 */
#include "game/player/PlayerSkinPrefab.h"

#include "engine/core/GameObject.h"

namespace game {
AnimationInfo* PlayerSkinPrefab::GetAnimationInfo(AnimationClipName clipName) {
    for (AnimationInfo& info : animationInfos)
        if (info.clipName == clipName) return &info;
    return nullptr;
}

void PlayerSkinPrefab::SetRenderActive(bool act) { gameObject().SetActive(act); }

}  // namespace game

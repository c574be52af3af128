/*
 * Registers the skin's bones, animator, effects and clip records under the names used in its data,
 * and offers a clip lookup and a visibility switch.
 */
#include "game/player/PlayerSkinPrefab.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace game {
namespace {
const bool registered = eng::ComponentRegistry::Register<PlayerSkinPrefab>("PlayerSkinPrefab", [](auto& f) {
    f.Field("LeftHand", &PlayerSkinPrefab::LeftHand)
        .Field("RightHand", &PlayerSkinPrefab::RightHand)
        .Field("Hips", &PlayerSkinPrefab::Hips)
        .Field("Eyes", &PlayerSkinPrefab::Eyes)
        .Field("HeadKnob", &PlayerSkinPrefab::HeadKnob)
        .Field("anim", &PlayerSkinPrefab::anim)
        .Field("angrySuperParticle", &PlayerSkinPrefab::angrySuperParticle)
        .Field("animationInfos", &PlayerSkinPrefab::animationInfos)
        .Field("BodyParts", &PlayerSkinPrefab::BodyParts);
});
}  // namespace

// The result points into animationInfos, so it must not be kept across a change that reallocates
// or reorders that vector.
AnimationInfo* PlayerSkinPrefab::GetAnimationInfo(AnimationClipName clipName) {
    for (AnimationInfo& info : animationInfos)
        if (info.clipName == clipName) return &info;
    return nullptr;
}

// Deactivates the whole game object, not just its renderers.
void PlayerSkinPrefab::SetRenderActive(bool act) { gameObject().SetActive(act); }

}  // namespace game

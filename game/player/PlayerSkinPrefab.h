#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/characters/AnimationInfo.h"

namespace game {

// The root of a character's model: its bones (effects hang on the hands and hips), the animator the
// character adopts, the AnimationInfo record of each clip slot and the renderer of each body part.
// Characters load a copy of it from the asset catalogue (BaseAnimation::LoadSkin).
class PlayerSkinPrefab : public eng::Component {
public:
    // The first record with that clip name, or none.
    [[nodiscard]] AnimationInfo* GetAnimationInfo(AnimationClipName clipName);
    // Shows or hides the whole model (the player inside a hiding place).
    void SetRenderActive(bool act);

    eng::Ref<eng::Transform> LeftHand;
    eng::Ref<eng::Transform> RightHand;
    eng::Ref<eng::Transform> Hips;
    eng::Ref<eng::Transform> Eyes;
    eng::Ref<eng::Transform> HeadKnob;
    eng::Ref<eng::Animator> anim;
    eng::Ref<eng::ParticleSystem> angrySuperParticle;
    std::vector<AnimationInfo> animationInfos;
    std::vector<BodyPart> BodyParts;
};

}  // namespace game

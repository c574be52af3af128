#pragma once
#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/characters/AnimationClipName.h"
#include "game/data/ItemID.h"
#include "game/data/ItemLocation.h"
#include "game/ui/Popup.h"
#include "game/ui/VideoRewardFn.h"
#include "game/ui/SkinModelView.h"

namespace game {

// Celebrates one skin with its model in a pose: after a purchase in the shop (claim only), or as an
// offer after a level (watch a video to get it, or lose it). Fill it with Setup in the opener's
// callback. A watched video grants and wears the skin; a failed one tops the skin progress up to
// full so the offer comes back, and says so.
class PopupUnlockItem : public Popup {
public:
    static constexpr int kPetSkinsFrom = 8000;
    static constexpr int kFullProgress = 100;

    void Setup(ItemID item, AnimationClipName poseClipName, bool isVideo, ItemLocation _location);
    void OnShow() override;
    // Plays a video and grants the skin when it is watched.
    void WatchVideo();

    eng::Ref<eng::ParticleSystem> par_unlockEffect;
    eng::Ref<eng::Animator> anim_unlock;
    eng::Ref<eng::Button> btn_claim;
    eng::Ref<eng::Button> btn_watchVideo;
    eng::Ref<eng::Button> btn_loseIt;
    eng::Ref<eng::Text> tmp_loseSkin;
    eng::Ref<eng::Transform> tr_pivotPlayer;
    eng::Ref<eng::Transform> tr_pivotPet;
    ItemID itemToShow = ItemID::None;
    AnimationClipName clipToPlay = AnimationClipName::SkinPose;
    std::function<void()> act_success;
    std::function<void()> act_failed;
    ItemLocation location = ItemLocation::Generic;
    VideoRewardFn videoReward = AdsRewardedVideo();

    [[nodiscard]] const SkinModelView& currentSkin() const { return go_currentSkin; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowButtons(bool isVideo);
    void PlayUnlockEffect();
    void OnVideoWatched();
    void OnVideoFailed();

    SkinModelView go_currentSkin;
};

}  // namespace game

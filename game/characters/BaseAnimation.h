#pragma once
#include <glm/glm.hpp>

#include <map>
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/routine/RoutineScheduler.h"
#include "game/characters/AnimationClipName.h"
#include "game/characters/AnimationInfo.h"
#include "game/data/ItemID.h"

namespace game {

class PlayerSkinPrefab;

// Base of every character (the player, and through BaseBotAnimation the enemy, dog, cameras and
// pets): loads its skin model from the asset catalogue, plays the action-layer clips by name with
// cross-fades, feeds the movement speed to the locomotion blend, loops the footsteps while the
// character runs, and offers the canned starts (use, fix, angry...) that tasks and prank targets
// call, each returning how long to wait for it.
class BaseAnimation : public eng::Component {
public:
    static constexpr int kActionLayer = 1;
    static constexpr float kCannedFade = 0.25f;
    static constexpr float kMovingSpeed = 0.5f;
    static constexpr const char* kMovementParameter = "Movement";

    // Skin.
    virtual void LoadSkin();
    virtual std::shared_ptr<eng::AnimatorOverrideController> LoadAnimations();
    virtual void SwapAnimationClips(const std::map<AnimationClipName, eng::ClipPtr>& clips);
    virtual void SwapAnimationClips(AnimationClipName clipName, eng::ClipPtr clip);
    // The renderer of the first body-part entry for `r`, or none.
    [[nodiscard]] eng::MeshRenderer* GetRenderer(BodyPartRenderer r) const;
    [[nodiscard]] PlayerSkinPrefab* Skin() const { return skin.Get(); }
    [[nodiscard]] eng::Animator* Anim() const { return anim.Get(); }
    // The female enemy's sounds use the female voice mix.
    [[nodiscard]] bool IsFemale() const { return skinID == ItemID::Skin_Ba_Beo; }

    // Clip playing on the action layer; the lengths are those of the skin's records (0 without).
    float PlayAnim(AnimationClipName clipName, float transitionDuration);
    float PlayAnimationInfo(AnimationClipName clipName, float duration, float transitionDuration);
    [[nodiscard]] float GetAnimLenght(AnimationClipName clipName) const;
    void StopAnim(float fadeDuration);
    virtual void IsKinematic(bool kinematic);
    // Sets "Movement" and starts or stops the footstep loop as the speed crosses 0.5.
    virtual void AnimMovement(float moveSpeed);

    // Canned starts; each returns how long the animation lasts.
    virtual float AnimStartUse(AnimationInfo* info);
    virtual float AnimStartSurprise(AnimationInfo* info);
    virtual float AnimStartFix(AnimationInfo* info);
    virtual float AnimStartAngry();
    virtual float AnimStartPunish();
    virtual float AnimStartPick(AnimationInfo* info, AnimHighEnum animHigh);
    virtual void AnimStartFear();
    virtual void AnimStartWin();
    virtual float AnimStartSetup(AnimationInfo* info);
    // The record last started by a use, surprise, fix, angry or punish start. It belongs to the
    // skin or to the prank target that was played, and is valid while that owner lives.
    [[nodiscard]] AnimationInfo* currentAnimationInfo() const { return currentInfo; }

    // Positions.
    [[nodiscard]] virtual eng::Transform* GetT() const;
    [[nodiscard]] virtual glm::vec3 GetPos() const;
    [[nodiscard]] virtual glm::vec3 GetBehindPos() const;
    [[nodiscard]] virtual glm::vec3 GetFrontPos() const;
    [[nodiscard]] virtual glm::vec3 GetTargetPos() const;
    void RotateToObj(const eng::Transform& obj);

    // The footstep loop: whether one is running, and the routine itself.
    [[nodiscard]] bool IsFootstepLoopRunning() const;
    [[nodiscard]] eng::Routine IE_PlayLoopAudio(std::vector<TimeAudio> audios, float length);

    ItemID skinID = ItemID::None;
    eng::Ref<eng::Collider> col;
    eng::Ref<eng::Animator> anim;
    eng::Ref<PlayerSkinPrefab> skin;
    bool IsPreview = false;

protected:
    // The shared steps of the use, surprise, fix and setup starts.
    float StartWithRecord(AnimationInfo* info, const eng::ClipPtr& fallback, AnimationClipName slot, bool remember);
    void StartFootstepLoop();
    void StopFootstepLoop();

private:
    AnimationInfo* currentInfo = nullptr;
    bool canPlayRunSound = false;
    std::vector<TimeAudio> runAudios;
    float runLenght = 0.f;
    eng::RoutineHandle runSoundRoutine;
    bool prevMoving = false;
};

}  // namespace game

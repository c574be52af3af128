/*
 * Puts a skin model under a character and plays its animations, sounds and timed effects from the
 * skin's records. LoadSkin fills `skin` and `anim`; the later steps read those two references and
 * check them for empty first. Starting a record has two separate halves: its Play runs the timed
 * pieces, and a cross-fade to the slot's state name moves the action layer. Clips reach a slot
 * through an override controller that LoadAnimations rebuilds from the records before a swap. The
 * same rebuild caches the run sounds that AnimMovement later loops.
 */
#include "game/characters/BaseAnimation.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/core/ObjectPoolManager.h"
#include "game/data/GameAssetsManager.h"
#include "game/player/PlayerSkinPrefab.h"
#include "game/ui/AudioManager.h"

namespace game {
namespace {

// The clip is named by a pointer to member, so the check for an absent asset manager sits in one
// place; without one the result is a null clip.
eng::ClipPtr DefaultClip(eng::ClipPtr GameAssetsManager::*member) {
    const GameAssetsManager* assets = GameAssetsManager::Instance();
    return assets ? assets->*member : nullptr;
}

void PlaySound(const std::string& name, bool femaleMix) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(name, femaleMix);
}

void StopMusic() {
    if (AudioManager* audio = AudioManager::Instance()) audio->StopMusic();
}

}  // namespace

void BaseAnimation::LoadSkin() {
    if (PlayerSkinPrefab* old = skin.Get()) {
        eng::World::Current().Destroy(old->gameObject());
        skin.Reset();
        anim.Reset();
        // The record may live in the skin just destroyed, so the pointer is cleared along with it.
        currentInfo = nullptr;
    }
    const GameAssetsManager* assets = GameAssetsManager::Instance();
    eng::GameObject* skinTemplate = assets ? assets->GetSkin(skinID) : nullptr;
    if (!skinTemplate) return;
    eng::GameObject* copy = ObjectPoolManager::Spawn(skinTemplate, -1.f);
    // Without a pool manager in the scene (menus, tools) the copy is made directly.
    if (!copy) copy = &eng::Instantiate(*skinTemplate);
    // The local pose is written after parenting, so that it is relative to this character and
    // replaces whatever pose the copy came with.
    eng::Transform& t = copy->transform();
    t.SetParent(&transform());
    t.SetLocalPosition(glm::vec3(0.f));
    t.SetLocalScale(glm::vec3(1.f));
    t.SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
    PlayerSkinPrefab* loaded = copy->GetComponent<PlayerSkinPrefab>();
    skin = eng::Ref<PlayerSkinPrefab>(loaded);
    if (!loaded) return;
    // An animator named by the skin wins; one on the copy's own object is the fallback.
    eng::Animator* animator = loaded->anim.Get();
    if (!animator) animator = copy->GetComponent<eng::Animator>();
    anim = eng::Ref<eng::Animator>(animator);
    LoadAnimations();
}

// Builds a new override set from the current one, then puts the skin's clips over it. Slots
// without a record keep their present override, while a slot with a record goes back to that
// record's clip, undoing an earlier swap there.
std::shared_ptr<eng::AnimatorOverrideController> BaseAnimation::LoadAnimations() {
    eng::Animator* animator = anim.Get();
    if (!animator) return nullptr;
    const auto current = animator->Overrides();
    auto set = std::make_shared<eng::AnimatorOverrideController>(
        current ? current->Clips() : std::map<std::string, eng::ClipPtr>{});
    animator->SetOverrides(set);
    PlayerSkinPrefab* s = skin.Get();
    if (!s) return set;
    for (int i = 0; i < kAnimationClipNameCount; ++i) {
        const auto member = static_cast<AnimationClipName>(i);
        const std::string name = ClipStateName(member);
        const AnimationInfo* info = s->GetAnimationInfo(member);
        if (set->Contains(name) && info) set->Override(name, info->clip);
        // Run is the only slot whose sounds are cached here. Without looping sounds the length
        // becomes 0 and AnimMovement leaves the footstep loop alone.
        if (member != AnimationClipName::Run) continue;
        runAudios.clear();
        if (info)
            for (const TimeAudio& a : info->audios)
                if (a.loop) runAudios.push_back(a);
        canPlayRunSound = !runAudios.empty();
        runLenght = info && canPlayRunSound ? info->Length() : 0.f;
    }
    return set;
}

// Rebuilds once and then applies the whole map. Swapping one clip per call would rebuild each
// time, and a later call would put earlier slots that have records back to their record's clip.
void BaseAnimation::SwapAnimationClips(const std::map<AnimationClipName, eng::ClipPtr>& clips) {
    const auto set = LoadAnimations();
    if (!set) return;
    for (const auto& [name, clip] : clips) set->Override(ClipStateName(name), clip);
}

void BaseAnimation::SwapAnimationClips(AnimationClipName clipName, eng::ClipPtr clip) {
    const auto set = LoadAnimations();
    if (set) set->Override(ClipStateName(clipName), std::move(clip));
}

eng::MeshRenderer* BaseAnimation::GetRenderer(BodyPartRenderer r) const {
    const PlayerSkinPrefab* s = skin.Get();
    if (!s) return nullptr;
    for (const BodyPart& part : s->BodyParts)
        if (part.Part == r) return part.Ren.Get();
    return nullptr;
}

// The fade is requested even when the skin has no record for the clip, so a return of 0 does not
// mean that nothing plays.
float BaseAnimation::PlayAnim(AnimationClipName clipName, float transitionDuration) {
    if (eng::Animator* animator = anim.Get())
        animator->CrossFadeInFixedTime(ClipStateName(clipName), transitionDuration, kActionLayer);
    return GetAnimLenght(clipName);
}

// `duration` only goes to the record's Play. The return value is the record's own length, so
// passing 3 for a record of length 2 still returns 2.
float BaseAnimation::PlayAnimationInfo(AnimationClipName clipName, float duration, float transitionDuration) {
    if (eng::Animator* animator = anim.Get())
        animator->CrossFadeInFixedTime(ClipStateName(clipName), transitionDuration, kActionLayer);
    PlayerSkinPrefab* s = skin.Get();
    AnimationInfo* info = s ? s->GetAnimationInfo(clipName) : nullptr;
    if (!info) return 0.f;
    info->Play(*this, duration, IsFemale());
    return info->Length();
}

float BaseAnimation::GetAnimLenght(AnimationClipName clipName) const {
    PlayerSkinPrefab* s = skin.Get();
    const AnimationInfo* info = s ? s->GetAnimationInfo(clipName) : nullptr;
    return info ? info->Length() : 0.f;
}

void BaseAnimation::StopAnim(float fadeDuration) {
    if (eng::Animator* animator = anim.Get())
        animator->CrossFadeInFixedTime(ClipStateName(AnimationClipName::Empty), fadeDuration, kActionLayer);
}

void BaseAnimation::IsKinematic(bool /*kinematic*/) {}

// Footsteps react to a change of state, not to each call: speeds 0, 1.3, 2, 0 start the loop once
// at 1.3 and stop it at the last 0. Exactly 0.5 counts as standing.
void BaseAnimation::AnimMovement(float moveSpeed) {
    if (eng::Animator* animator = anim.Get()) animator->SetFloat(kMovementParameter, moveSpeed);
    if (!canPlayRunSound) return;
    const bool moving = moveSpeed > kMovingSpeed;
    if (moving != prevMoving) {
        if (moving)
            StartFootstepLoop();
        else
            StopFootstepLoop();
    }
    prevMoving = moving;
}

// Stopping first keeps at most one loop alive, since the single handle could not stop an older
// one.
void BaseAnimation::StartFootstepLoop() {
    StopFootstepLoop();
    runSoundRoutine = eng::StartRoutine(*this, IE_PlayLoopAudio(runAudios, runLenght));
}

void BaseAnimation::StopFootstepLoop() {
    if (!runSoundRoutine.IsNone()) eng::StopRoutine(runSoundRoutine);
    runSoundRoutine = {};
}

// The handle can outlast its routine, which may have been stopped with all others or have returned
// at once, so the scheduler is asked as well.
bool BaseAnimation::IsFootstepLoopRunning() const {
    const eng::RoutineScheduler* scheduler = eng::RoutineScheduler::CurrentOrNull();
    return scheduler && !runSoundRoutine.IsNone() && scheduler->IsRunning(runSoundRoutine);
}

// Takes its sounds by value: the coroutine lives on after the call, and LoadAnimations may refill
// runAudios meanwhile. It loops until stopped from outside.
eng::Routine BaseAnimation::IE_PlayLoopAudio(std::vector<TimeAudio> audios, float length) {
    // A zero length would make every threshold zero, and each sound would play on every frame.
    if (audios.empty() || length == 0.f) co_return;
    std::vector<int> counts(audios.size(), 0);
    float t = 0.f;
    for (;;) {
        t += eng::Time::deltaTime();
        for (size_t i = 0; i < audios.size(); ++i) {
            // counts[i] is the number of cycles already played. With time 0.25 and length 0.8 the
            // sound plays at 0.2, 1.0 and 1.8 seconds. Measuring from one running total keeps
            // frame rounding from adding up.
            if (t >= (audios[i].time + static_cast<float>(counts[i])) * length) {
                PlaySound(audios[i].clip, false);
                ++counts[i];
            }
        }
        co_yield nullptr;
    }
}

float BaseAnimation::StartWithRecord(AnimationInfo* info, const eng::ClipPtr& fallback, AnimationClipName slot,
                                     bool remember) {
    // A null record clears the remembered one too; setup passes false and leaves it as it was.
    if (remember) currentInfo = info;
    const eng::ClipPtr clip = info && info->clip ? info->clip : fallback;
    float duration = AnimationInfo::kDefaultLength;
    if (info) {
        duration = info->Length();
        // The fallback is stored in the record, so a record that had no clip keeps this one for
        // later starts.
        info->clip = clip;
        info->Play(*this, duration, IsFemale());
    }
    // The swap precedes the fade because the fade names only the slot, which must already hold
    // this clip.
    SwapAnimationClips(slot, clip);
    PlayAnim(slot, kCannedFade);
    return duration;
}

float BaseAnimation::AnimStartUse(AnimationInfo* info) {
    return StartWithRecord(info, DefaultClip(&GameAssetsManager::anim_EnemyFixDefault), AnimationClipName::Use, true);
}

float BaseAnimation::AnimStartSurprise(AnimationInfo* info) {
    return StartWithRecord(info, DefaultClip(&GameAssetsManager::anim_EnemyTriggerDefault), AnimationClipName::DinhTrap,
                           true);
}

float BaseAnimation::AnimStartFix(AnimationInfo* info) {
    return StartWithRecord(info, DefaultClip(&GameAssetsManager::anim_EnemyFixDefault), AnimationClipName::Fix, true);
}

float BaseAnimation::AnimStartSetup(AnimationInfo* info) {
    return StartWithRecord(info, DefaultClip(&GameAssetsManager::anim_PlayerSetupHigh), AnimationClipName::Setup,
                           false);
}

// A null `info` means the skin's own Pick record, with its clip chosen by height. That choice is
// written into the record and stays there after the pick. currentInfo is not touched.
float BaseAnimation::AnimStartPick(AnimationInfo* info, AnimHighEnum animHigh) {
    if (!info) {
        PlayerSkinPrefab* s = skin.Get();
        info = s ? s->GetAnimationInfo(AnimationClipName::Pick) : nullptr;
        if (info && animHigh == AnimHighEnum::Low) info->clip = DefaultClip(&GameAssetsManager::anim_PlayerPickLow);
        if (info && animHigh == AnimHighEnum::High) info->clip = DefaultClip(&GameAssetsManager::anim_PlayerPickHigh);
    }
    // With no record at all, the slot plays whatever clip it already holds and the default length
    // is reported.
    if (!info) {
        PlayAnim(AnimationClipName::Pick, kCannedFade);
        return AnimationInfo::kDefaultLength;
    }
    const float duration = info->Length();
    info->Play(*this, duration, IsFemale());
    SwapAnimationClips(AnimationClipName::Pick, info->clip);
    PlayAnim(AnimationClipName::Pick, kCannedFade);
    return duration;
}

// No swap is needed, as the record comes from the skin and LoadAnimations has already offered its
// clip to the slot.
float BaseAnimation::AnimStartAngry() {
    PlayerSkinPrefab* s = skin.Get();
    AnimationInfo* info = s ? s->GetAnimationInfo(AnimationClipName::Angry) : nullptr;
    currentInfo = info;
    if (!info) {
        PlayAnim(AnimationClipName::Angry, kCannedFade);
        return AnimationInfo::kDefaultLength;
    }
    const float length = info->Length();
    info->Play(*this, length, IsFemale());
    PlayAnim(AnimationClipName::Angry, kCannedFade);
    // Callers wait this long, so the shout is not cut off by what comes next.
    float end = length;
    // Takes the latest end: a length of 2 with sounds ending at 1.5 and 2.6 returns 2.6.
    for (const TimeAudio& a : info->audios) end = std::max(end, info->SoundEnd(a));
    return end;
}

float BaseAnimation::AnimStartPunish() {
    PlayerSkinPrefab* s = skin.Get();
    AnimationInfo* info = s ? s->GetAnimationInfo(AnimationClipName::Punish) : nullptr;
    currentInfo = info;
    if (!info) {
        PlayAnim(AnimationClipName::Punish, kCannedFade);
        return AnimationInfo::kDefaultLength;
    }
    // Passes false for the female mix whatever the skin, unlike the other starts, which pass
    // IsFemale().
    info->Play(*this, -1.f, false);
    PlayAnim(AnimationClipName::Punish, kCannedFade);
    return info->Length();
}

// Fear and win play no record: their sounds are named here, and currentInfo keeps its earlier
// value.
void BaseAnimation::AnimStartFear() {
    StopMusic();
    PlaySound("CatchPlayer", false);
    PlaySound("PlayerKeuBiBat", false);
    PlayAnim(AnimationClipName::Fear, kCannedFade);
}

void BaseAnimation::AnimStartWin() {
    StopMusic();
    PlaySound("PlayerYes", false);
    PlayAnim(AnimationClipName::Win, kCannedFade);
}

eng::Transform* BaseAnimation::GetT() const { return &transform(); }

glm::vec3 BaseAnimation::GetPos() const { return transform().position(); }

glm::vec3 BaseAnimation::GetBehindPos() const { return GetPos() - 0.5f * transform().forward(); }

glm::vec3 BaseAnimation::GetFrontPos() const { return GetPos() + 0.5f * transform().forward(); }

// Falls back to the character's own position while there is no skin or it names no Hips.
glm::vec3 BaseAnimation::GetTargetPos() const {
    const PlayerSkinPrefab* s = skin.Get();
    const eng::Transform* hips = s ? s->Hips.Get() : nullptr;
    return hips ? hips->position() : GetPos();
}

void BaseAnimation::RotateToObj(const eng::Transform& obj) {
    glm::vec3 dir = obj.position() - GetPos();
    dir.y = 0.f;
    // The height was dropped above, so an object straight overhead leaves no direction to face;
    // the present rotation is kept. The limit is on the squared length, about 1e-6 in distance.
    if (glm::dot(dir, dir) <= 1e-12f) return;
    GetT()->SetRotation(eng::Transform::LookRotation(dir));
}

}  // namespace game

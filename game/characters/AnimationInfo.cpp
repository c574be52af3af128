/*
 * Runs the side effects that go with an animation clip: sounds, particles, material changes and
 * object switches. Play starts one routine per timed record on the character and keeps the
 * handles, which Done and Stop use to end whatever is still waiting. Sound, particle and
 * end-switch times follow from Length, while material changes use the duration passed to Play. The
 * routine bodies hold their own copies of the data and look up objects again after each wait,
 * since a character or particle system may be gone by then.
 */
#include "game/characters/AnimationInfo.h"

#include <algorithm>
#include <map>
#include <optional>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioCatalog.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "game/characters/BaseAnimation.h"
#include "game/characters/MyWaitForSeconds.h"
#include "game/ui/AudioManager.h"

namespace game {
namespace {

// One block for every record: it is cleared before each use, so sharing it is what makes a later
// application replace an earlier one.
MaterialPropertyBlock& SharedBlock() {
    static MaterialPropertyBlock block;
    return block;
}

// Lengths of the catalogue's clips, read from their files once (no sound device needed).
float AudioClipLength(const std::string& name) {
    static std::map<std::string, float> lengths;
    if (auto it = lengths.find(name); it != lengths.end()) return it->second;
    static const std::optional<eng::AudioCatalog> catalog =
        eng::AudioCatalog::Load(eng::Resources::AssetsRoot() / "audio" / "catalog.json");
    float length = 0.f;
    if (catalog) {
        // The name is tried as a clip first and as a sound second, and the first listed file
        // stands for the whole entry.
        const eng::AudioCatalogEntry* entry = catalog->Find(eng::AudioCatalog::Kind::Clip, name);
        if (!entry) entry = catalog->Find(eng::AudioCatalog::Kind::Sound, name);
        if (entry && !entry->files.empty()) {
            std::string error;
            const auto path = eng::Resources::AssetsRoot() / "audio" / entry->files.front();
            if (auto clip = eng::AudioClip::Load(name, path, false, error)) length = clip->length();
        }
    }
    // Failures are stored too: a missing or unreadable clip counts as 0 seconds and is not tried
    // again.
    lengths.emplace(name, length);
    return length;
}

}  // namespace

// A custom duration of -1 gives 2, but 0 is kept, which puts the sound and particle moments at the
// very start.
float AnimationInfo::Length() const {
    if (IsCustomDuration) return CustomDuration >= 0.f ? CustomDuration : kDefaultLength;
    return clip ? clip->length : kDefaultLength;
}

// The moment is a fraction of the length: 0.5 in a 2 second record with a 1.5 second sound ends at
// 2.5, which may be later than the animation itself.
float AnimationInfo::SoundEnd(const TimeAudio& audio) const {
    return audio.time * Length() + (audio.clip.empty() ? 0.f : AudioClipLength(audio.clip));
}

void AnimationInfo::Play(BaseAnimation& character, float duration, bool femaleMix) {
    runner = eng::Ref<BaseAnimation>(&character);
    // The lists start empty here, so Stop and Done reach only the routines of the latest Play.
    routineAudio.clear();
    routineParticle.clear();
    routineRenderer.clear();
    routineSetActive.clear();
    const float length = Length();
    // A preview character stays silent but still gets the particles, material changes and
    // switches.
    if (!character.IsPreview)
        for (const TimeAudio& a : audios)
            routineAudio.push_back(eng::StartRoutine(character, IE_Play(a, length, femaleMix)));
    for (const TimeParticle& p : particles)
        routineParticle.push_back(eng::StartRoutine(character, IE_Play(p, length)));
    for (const TimeRenderers& r : renderers)
        routineRenderer.push_back(eng::StartRoutine(character, IE_Play(runner, r, duration)));
    SetActiveAll(startEnableObjs, true);
    SetActiveAll(startDisableObjs, false);
    routineSetActive.push_back(eng::StartRoutine(character, IE_WaitSetActive(endEnableObjs, length, true)));
    routineSetActive.push_back(eng::StartRoutine(character, IE_WaitSetActive(endDisableObjs, length, false)));
}

void AnimationInfo::StopRoutines() {
    if (!runner) return;
    for (auto* list : {&routineAudio, &routineParticle, &routineRenderer, &routineSetActive})
        for (const eng::RoutineHandle& h : *list) eng::StopRoutine(h);
}

// Brings the end switches forward to now; doing so after their routines have already run sets the
// same states again. Material changes are left as they are.
void AnimationInfo::Done() {
    StopRoutines();
    StopParticles(particles);
    SetActiveAll(endEnableObjs, true);
    SetActiveAll(endDisableObjs, false);
}

void AnimationInfo::Stop() {
    StopRoutines();
    StopParticles(particles);
    // The start lists must be undone last. An effect switched on at the start and off at the end
    // is in both startEnableObjs and endDisableObjs: the end list turns it on here, and the start
    // list then turns it off, as it was before Play.
    SetActiveAll(endEnableObjs, false);
    SetActiveAll(endDisableObjs, true);
    SetActiveAll(startEnableObjs, false);
    SetActiveAll(startDisableObjs, true);
}

void AnimationInfo::SetActiveAll(const std::vector<eng::Ref<eng::GameObject>>& objs, bool active) {
    for (const auto& o : objs)
        if (eng::GameObject* go = o.Get()) go->SetActive(active);
}

void AnimationInfo::StopParticles(const std::vector<TimeParticle>& list) {
    for (const TimeParticle& p : list)
        if (eng::ParticleSystem* ps = p.particle.Get()) ps->Stop();
}

// Parameters are taken by value because the coroutine outlives the call that made it; a reference
// into the record could dangle during the wait.
eng::Routine AnimationInfo::IE_Play(TimeAudio audio, float length, bool femaleMix) {
    if (audio.clip.empty()) co_return;
    MyWaitForSeconds wait(audio.time * length);
    co_yield wait;
    if (AudioManager* manager = AudioManager::Instance()) manager->PlaySound(audio.clip, femaleMix);
}

eng::Routine AnimationInfo::IE_Play(TimeParticle particle, float length) {
    if (!particle.particle) co_return;
    MyWaitForSeconds wait(particle.time * length);
    co_yield wait;
    if (eng::ParticleSystem* ps = particle.particle.Get()) ps->Play();
}

eng::Routine AnimationInfo::IE_Play(eng::Ref<BaseAnimation> animated, TimeRenderers timeRenderer, float duration) {
    BaseAnimation* character = animated.Get();
    if (!character || !character->GetRenderer(timeRenderer.renderer)) co_return;
    const float delay = timeRenderer.delayNormalize * duration;
    // A change with no delay (or a negative one, from a duration of -1) applies at once.
    if (delay > 0.f) {
        MyWaitForSeconds wait(delay);
        co_yield wait;
    }
    // The character or its renderer may have gone during the wait, so both are looked up again.
    character = animated.Get();
    eng::MeshRenderer* renderer = character ? character->GetRenderer(timeRenderer.renderer) : nullptr;
    if (!renderer) co_return;
    MaterialPropertyBlock& block = SharedBlock();
    block.Clear();
    switch (timeRenderer.ModType) {
        case ModifyType::Texture:
            block.SetTexture(timeRenderer.AttributeName, timeRenderer.TextureSet);
            block.ApplyTo(*renderer, timeRenderer.MaterialIndex);
            co_return;
        case ModifyType::Color:
            block.SetColor(timeRenderer.AttributeName, timeRenderer.ColorSet);
            block.ApplyTo(*renderer, timeRenderer.MaterialIndex);
            co_return;
        case ModifyType::Float: break;
    }
    // With a duration of 2 and a delay of 0.25, the wait is 0.5 and the curve runs over the
    // remaining 1.5 seconds, so 0.75 seconds in it is read at 0.5. With a duration of -1 the total
    // is negative or zero for delays up to 1, and no float is written.
    const float total = duration - delay;
    float elapsed = 0.f;
    while (total > elapsed && total != 0.f) {
        character = animated.Get();
        renderer = character ? character->GetRenderer(timeRenderer.renderer) : nullptr;
        if (!renderer) co_return;
        // Other routines may have filled the shared block since the last yield, so clearing,
        // setting and applying have to stay together within one frame's step.
        block.Clear();
        block.SetFloat(timeRenderer.AttributeName, timeRenderer.AttributeCurve.Evaluate(elapsed / total));
        block.ApplyTo(*renderer, timeRenderer.MaterialIndex);
        elapsed += eng::Time::deltaTime();
        co_yield nullptr;
    }
}

eng::Routine AnimationInfo::IE_WaitSetActive(std::vector<eng::Ref<eng::GameObject>> objs, float time, bool isActive) {
    MyWaitForSeconds wait(time);
    co_yield wait;
    SetActiveAll(objs, isActive);
}

}  // namespace game

#pragma once
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/RoutineScheduler.h"
#include "game/characters/AnimationClipName.h"
#include "game/characters/AnimationTimeRecords.h"
#include "game/characters/MaterialPropertyBlock.h"

namespace game {

class BaseAnimation;

// Ties one clip slot of a character (or of a prank target) to what goes with the clip: sounds and
// particle bursts at moments of it, material changes on body parts, and objects switched on or off
// at its start and its end. Play starts those as routines on the animating character, so stopping
// the character's routines ends them too; Done jumps to the end state, Stop undoes the start.
// Records are shared by every play of their slot: a caller may put a clip into one before playing.
class AnimationInfo {
public:
    static constexpr float kDefaultLength = 2.f;

    // CustomDuration when IsCustomDuration (2 when it is negative), else the clip's length, else 2.
    [[nodiscard]] float Length() const;

    // `duration` is the time base of the renderer changes (callers pass Length, or -1 to apply
    // colours and textures at once); `femaleMix` picks the female voice for the sounds.
    void Play(BaseAnimation& character, float duration, bool femaleMix);
    void Done();
    void Stop();

    // When a sound of this record ends after Play: its moment plus the audio clip's length.
    [[nodiscard]] float SoundEnd(const TimeAudio& audio) const;

    // The routine bodies Play starts; the record's length is passed in so that a body never reads a
    // record that may have gone with its skin.
    [[nodiscard]] static eng::Routine IE_Play(TimeAudio audio, float length, bool femaleMix);
    [[nodiscard]] static eng::Routine IE_Play(TimeParticle particle, float length);
    [[nodiscard]] static eng::Routine IE_Play(eng::Ref<BaseAnimation> animated, TimeRenderers timeRenderer,
                                              float duration);
    [[nodiscard]] static eng::Routine IE_WaitSetActive(std::vector<eng::Ref<eng::GameObject>> objs, float time,
                                                       bool isActive);

    template <typename B>
    static void Describe(B& f) {
        f.Field("clipName", &AnimationInfo::clipName)
            .Field("IsCustomDuration", &AnimationInfo::IsCustomDuration)
            .Field("CustomDuration", &AnimationInfo::CustomDuration)
            .Field("clip", &AnimationInfo::clip)
            .Field("audios", &AnimationInfo::audios)
            .Field("particles", &AnimationInfo::particles)
            .Field("renderers", &AnimationInfo::renderers)
            .Field("startEnableObjs", &AnimationInfo::startEnableObjs)
            .Field("startDisableObjs", &AnimationInfo::startDisableObjs)
            .Field("endEnableObjs", &AnimationInfo::endEnableObjs)
            .Field("endDisableObjs", &AnimationInfo::endDisableObjs);
    }

    AnimationClipName clipName = AnimationClipName::Angry;
    bool IsCustomDuration = false;
    float CustomDuration = 0.f;
    eng::ClipPtr clip;
    std::vector<TimeAudio> audios;
    std::vector<TimeParticle> particles;
    std::vector<TimeRenderers> renderers;
    std::vector<eng::Ref<eng::GameObject>> startEnableObjs;
    std::vector<eng::Ref<eng::GameObject>> startDisableObjs;
    std::vector<eng::Ref<eng::GameObject>> endEnableObjs;
    std::vector<eng::Ref<eng::GameObject>> endDisableObjs;

private:
    void StopRoutines();
    static void SetActiveAll(const std::vector<eng::Ref<eng::GameObject>>& objs, bool active);
    static void StopParticles(const std::vector<TimeParticle>& particles);

    eng::Ref<BaseAnimation> runner;
    std::vector<eng::RoutineHandle> routineAudio;
    std::vector<eng::RoutineHandle> routineParticle;
    std::vector<eng::RoutineHandle> routineRenderer;
    std::vector<eng::RoutineHandle> routineSetActive;
};

}  // namespace game

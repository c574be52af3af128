/*
 * Sends a character along a path or lets it wait in place. StartTask sets the first destination,
 * the clip and the duration; UpdateTask then picks walking or waiting, and the duration matters
 * just for waiting.
 */
#include "game/player/PetGotoTaskCoroutine.h"

#include "game/characters/BaseBotAnimation.h"
#include "game/characters/SteppedRoutine.h"

namespace game {
namespace {
// Locomotion clips are left to the movement blend; anything else plays on the action layer.
[[nodiscard]] bool IsLocomotion(AnimationClipName clip) {
    return clip == AnimationClipName::Idle || clip == AnimationClipName::Walk || clip == AnimationClipName::Run;
}
}  // namespace

void PetGotoTaskCoroutine::StartTask() {
    PetTaskCoroutine::StartTask();
    pathIndex = 0;
    duration = 0.f;
    BaseBotAnimation* bot = Bot();
    if (!bot) return;
    const PetTask& record = *task();
    // Without a path the character's own position becomes the destination, which cancels any
    // earlier one.
    bot->SetDestination(record.paths.empty() ? bot->GetPos() : record.paths.front());
    float length = 0.f;
    if (IsLocomotion(record.animationName)) {
        bot->StopAnim(BaseAnimation::kCannedFade);
        // The clip's length is read without playing it.
        length = bot->GetAnimLenght(record.animationName);
    } else {
        length = bot->PlayAnimationInfo(record.animationName, -1.f, BaseAnimation::kCannedFade);
    }
    // A record duration of 4 wins over a 2.5 second clip; a duration of 0 gives 2.5.
    duration = record.duration > 0.f ? record.duration : length;
}

eng::Routine PetGotoTaskCoroutine::UpdateTask() {
    if (!task()->paths.empty()) co_yield StepThrough(WalkPath());
    else co_yield StepThrough(MyWaitForSeconds(duration));
}

eng::Routine PetGotoTaskCoroutine::WalkPath() {
    const std::vector<glm::vec3>& paths = task()->paths;
    for (;;) {
        BaseBotAnimation* bot = Bot();
        if (!bot || pathIndex >= static_cast<int>(paths.size())) co_return;
        // StartTask already aimed at point 0, so arrival moves on to the next: with three points
        // the index goes 0, 1, 2 and the walk ends at 3.
        if (bot->IsReachDestination()) {
            ++pathIndex;
            if (pathIndex >= static_cast<int>(paths.size())) co_return;
            bot->SetDestination(paths[static_cast<size_t>(pathIndex)]);
        }
        co_yield nullptr;
    }
}

}  // namespace game

/*
 * Turns elapsed time into eased loop progress and hands it to the subclass through Apply. Advance
 * adds up time and, once the delay is over, calls Goto, which picks the loop, runs the callbacks
 * and notes completion. A sequence calls Goto and Rewind directly, without Advance's pause and
 * target checks. Finish ends the tween and runs OnKill.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>

namespace eng {

Tween::Tween(float d, Ease defaultEase) : duration(d < 0.f ? 0.f : d), ease(defaultEase) {}

Tween& Tween::SetEase(Ease e) { return ease = e, *this; }
Tween& Tween::SetDelay(float seconds) { return delay = seconds < 0.f ? 0.f : seconds, *this; }
Tween& Tween::SetLoops(int count, LoopType type) {
    loops = count == 0 ? 1 : count;
    loopType = type;
    return *this;
}
Tween& Tween::SetUpdate(bool ignoreTimeScale) { return unscaled = ignoreTimeScale, *this; }
Tween& Tween::SetTarget(Object& t) {
    target = Ref<Object>(&t);
    targetSet = true;
    return *this;
}
Tween& Tween::SetId(const void* key) { return id = key, *this; }
Tween& Tween::SetAutoKill(bool value) { return autoKill = value, *this; }
Tween& Tween::OnStart(std::function<void()> fn) { return onStart = std::move(fn), *this; }
Tween& Tween::OnUpdate(std::function<void()> fn) { return onUpdate = std::move(fn), *this; }
Tween& Tween::OnStepComplete(std::function<void()> fn) { return onStepComplete = std::move(fn), *this; }
Tween& Tween::OnComplete(std::function<void()> fn) { return onComplete = std::move(fn), *this; }
Tween& Tween::OnKill(std::function<void()> fn) { return onKill = std::move(fn), *this; }

float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return duration;
    if (loops < 0) return std::numeric_limits<float>::infinity();
    return duration * static_cast<float>(loops);
}

bool Tween::HasTarget(const void* key) const {
    return (id && id == key) || (targetSet && target.Unchecked() == key);
}

void Tween::StartIfNeeded() {
    if (started) return;
    // Set first, so a Goto from within OnStart does not start the tween again.
    started = true;
    Startup();
    if (onStart) onStart();
}

void Tween::Goto(float position) {
    if (killed) return;
    StartIfNeeded();
    const float full = Duration(true);
    int loopIndex;
    float t;
    bool done = false;
    if (duration <= 0.f || (loops >= 0 && position >= full)) {
        loopIndex = loops < 0 ? 0 : loops - 1;
        t = 1.f;
        done = true;
    } else {
        const float p = position < 0.f ? 0.f : position;
        // With a duration of 2 s, position 5 gives loop 2 at t 0.5.
        loopIndex = static_cast<int>(std::floor(p / duration));
        t = (p - static_cast<float>(loopIndex) * duration) / duration;
    }
    // Reports each loop boundary passed, several at once after a long frame; the end of the last
    // loop is reported below, on completion.
    for (; lastLoop < loopIndex; ++lastLoop)
        if (onStepComplete) onStepComplete();
    float local = t;
    // Loops 1, 3 and so on run backwards, so two yoyo loops end on the start value.
    if (loopType == LoopType::Yoyo && (loopIndex % 2) == 1) local = 1.f - t;
    Apply(Evaluate(ease, local), loopType == LoopType::Incremental ? loopIndex : 0);
    if (onUpdate) onUpdate();
    // The completed flag keeps these callbacks from repeating when a sequence goes on placing a
    // finished tween at its end.
    if (done && !completed) {
        completed = true;
        if (onStepComplete) onStepComplete();
        if (onComplete) onComplete();
    }
}

// Leaves started set, so the start value is kept and OnStart does not run a second time.
void Tween::Rewind() {
    if (!started) return;
    Apply(Evaluate(ease, 0.f), 0);
    completed = false;
    lastLoop = 0;
}

bool Tween::Advance(float dt) {
    if (killed) return false;
    if (targetSet && !target) {
        // Set directly rather than through Finish, so OnKill does not run.
        killed = true;
        return false;
    }
    if (paused || completed) return !completed || !autoKill;
    elapsed += dt;
    if (elapsed < delay) return true;
    // Time beyond the delay counts: with a 0.1 s delay, a first frame of 0.25 s starts at position
    // 0.15.
    Goto(elapsed - delay);
    if (completed && autoKill) {
        Finish();
        return false;
    }
    return true;
}

void Tween::Complete() {
    if (killed || completed) return;
    Goto(Duration(true) >= std::numeric_limits<float>::infinity() ? duration : Duration(true));
    if (loops < 0 && !completed) {
        completed = true;
        if (onComplete) onComplete();
    }
}

void Tween::Kill(bool complete) {
    if (killed) return;
    // Has to come before Finish, because Goto does nothing once killed is set.
    if (complete) Complete();
    Finish();
}

void Tween::Finish() {
    if (killed) return;
    killed = true;
    if (onKill) onKill();
}

}  // namespace eng

/*
 * Maps the sequence's own progress onto steps laid out along a time axis. The building calls add
 * steps and stretch duration to the latest end; Apply, reached through Tween::Goto, turns progress
 * into a position and brings the steps there, in the order they were added rather than by start
 * time.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

namespace eng {

void Sequence::Place(float start, const TweenPtr& tween) {
    if (!tween) return;
    tween->inSequence = true;
    steps.push_back({start, tween, {}, false});
    duration = std::max(duration, start + Span(*tween));
}

Sequence& Sequence::Append(const TweenPtr& tween) {
    // Taken before Place extends duration, so Join starts together with this tween: after
    // appending 1 s and 0.5 s, a joined 2 s tween runs from 1 to 3.
    lastStart = duration;
    Place(duration, tween);
    return *this;
}

Sequence& Sequence::Join(const TweenPtr& tween) {
    Place(lastStart, tween);
    return *this;
}

Sequence& Sequence::Insert(float atTime, const TweenPtr& tween) {
    Place(std::max(0.f, atTime), tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    lastStart = duration;
    duration += std::max(0.f, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    const float shift = std::max(0.f, seconds);
    for (Step& s : steps) s.start += shift;
    duration += shift;
    lastStart += shift;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) { return InsertCallback(duration, std::move(fn)); }

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> fn) {
    steps.push_back({std::max(0.f, atTime), nullptr, std::move(fn), false});
    duration = std::max(duration, atTime);
    return *this;
}

void Sequence::Apply(float t, int loopIndex) {
    const float position = t * duration;
    // Steps are rewound last to first, so where several write the same value, the one added first
    // is rewound last and its start value stands.
    if (loopIndex != lastLoopIndex || position < lastPosition) {
        // A restarted loop plays its steps again from their start.
        for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
            if (it->tween && position < it->start + it->tween->Delay()) it->tween->Rewind();
            if (position < it->start) it->fired = false;
        }
        lastLoopIndex = loopIndex;
    }
    lastPosition = position;
    for (Step& s : steps) {
        if (s.callback) {
            if (!s.fired && position >= s.start) {
                s.fired = true;
                s.callback();
            }
            continue;
        }
        const float local = position - s.start - s.tween->Delay();
        // A tween not reached yet is left alone, so it reads its start value only when its turn
        // comes.
        if (local < 0.f) continue;
        s.tween->Goto(std::min(local, s.tween->Duration(true)));
    }
}

}  // namespace eng

/*
 * Advances the frame clocks: unscaled time takes the raw delta, scaled time a clamped delta
 * multiplied by timeScale.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace eng {

void Time::BeginFrame(float unscaledDelta) {
    State& s = S();
    // With the default cap, a 2 s hitch adds only about 0.333 s of scaled time.
    const float clamped = std::clamp(unscaledDelta, 0.f, s.maximumDeltaTime);
    s.unscaledDeltaTime = unscaledDelta;
    s.unscaledTime += unscaledDelta;
    s.deltaTime = clamped * s.timeScale;
    s.time += s.deltaTime;
    ++s.frameCount;
}

void Time::Reset() { S() = State{}; }

}  // namespace eng

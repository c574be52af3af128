/*
 * Advances the shared frame clocks: a long frame counts in full as unscaled time, but scaled time
 * takes at most maximumDeltaTime times timeScale.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace eng {

void Time::BeginFrame(float unscaledDelta) {
    const float clamped = std::clamp(unscaledDelta, 0.f, state.maximumDeltaTime);
    state.unscaledDeltaTime = unscaledDelta;
    state.unscaledTime += unscaledDelta;
    state.deltaTime = clamped * state.timeScale;
    state.time += state.deltaTime;
    ++state.frameCount;
}

void Time::Reset() { state = State{}; }

}  // namespace eng

/*
 * Answers with a pinned time if one is set, otherwise with the system clock; all methods share one
 * static optional.
 */
#include "engine/core/Clock.h"

namespace eng {

std::optional<Clock::TimePoint>& Clock::Fixed() {
    static std::optional<TimePoint> fixed;
    return fixed;
}

Clock::TimePoint Clock::Now() {
    const auto& fixed = Fixed();
    return fixed ? *fixed : std::chrono::system_clock::now();
}

void Clock::Set(TimePoint now) { Fixed() = now; }

// On an unpinned clock this pins it at real time plus `by`.
void Clock::Advance(std::chrono::system_clock::duration by) { Fixed() = Now() + by; }

void Clock::UseRealTime() { Fixed().reset(); }

bool Clock::IsFixed() { return Fixed().has_value(); }

}  // namespace eng

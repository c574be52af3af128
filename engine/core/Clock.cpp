#include "engine/core/Clock.h"

#include "engine/core/EngineServices.h"

namespace eng {
namespace {

// The pinned "now" of the current App, if a test pinned one.
struct ClockState {
    std::optional<Clock::TimePoint> fixed;
};

}  // namespace

std::optional<Clock::TimePoint>& Clock::Fixed() { return EngineServices::Current().Get<ClockState>().fixed; }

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

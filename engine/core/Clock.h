#pragma once
#include <chrono>
#include <optional>

namespace eng {

// "Now" for the few places the game asks for calendar time (timers, play-time accounting).
// Everything else runs on frame time. Tests pin it with Set and move it with Advance; the pin
// belongs to the current App and ends with it.
class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    [[nodiscard]] static TimePoint Now();
    static void Set(TimePoint now);
    static void Advance(std::chrono::system_clock::duration by);
    // Back to the real wall clock.
    static void UseRealTime();
    [[nodiscard]] static bool IsFixed();

private:
    static std::optional<TimePoint>& Fixed();
};

}  // namespace eng

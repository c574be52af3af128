#pragma once
#include "engine/core/Clock.h"
#include "game/data/DateTime.h"

#include <cstdint>

namespace game {

// Calendar arithmetic for the time schedule, on the save files' date-time ticks (100 ns since
// 0001-01-01). Timers store local wall-clock ticks, span clocks store UTC ticks; this is the one
// place that turns eng::Clock's instant into either and back, so every timer and clock agrees on
// what "now", "today" and "midnight" mean. Local time is the process's time zone (TZ).
class ScheduleCalendar {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
    // Ticks of 1970-01-01 00:00:00.
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    // A calendar date and time of day read from wall-clock ticks.
    struct Civil {
        int year = 1;
        int dayOfYear = 1;      // 1 = 1 January
        int weekday = 0;        // 0 = Sunday ... 6 = Saturday
        double secondsOfDay = 0;
    };

    [[nodiscard]] static std::int64_t UtcTicks(eng::Clock::TimePoint t);
    // The local wall-clock reading of `t`, as ticks.
    [[nodiscard]] static std::int64_t LocalTicks(eng::Clock::TimePoint t);
    // Local midnight of the local day that contains `t`, as local ticks.
    [[nodiscard]] static std::int64_t LocalMidnightTicks(eng::Clock::TimePoint t);
    [[nodiscard]] static Civil CivilOf(std::int64_t ticks);
    // The UTC ticks of the instant a stored moment stands for: UTC ticks as they are, local (or
    // unspecified) ticks read as a local wall-clock time. Moments are compared this way, so a local
    // midnight and a UTC instant line up whatever the time zone.
    [[nodiscard]] static std::int64_t UtcTicksOf(DateTime moment);

    [[nodiscard]] static std::int64_t NowLocalTicks() { return LocalTicks(eng::Clock::Now()); }
};

}  // namespace game

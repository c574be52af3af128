/*
 * Converts between clock instants, date-time ticks and calendar fields. Going out, an instant is
 * split by localtime_r, and the parts are counted back into ticks with no zone offset, so the
 * result is a wall-clock reading. Coming back, UtcTicksOf hands a local reading to mktime to
 * recover the instant. Both directions work in whole seconds and add the sub-second ticks
 * separately. Divisions round down, so moments before 1970 land on the right day.
 */
#include "game/data/ScheduleCalendar.h"

#include <ctime>

namespace game {
namespace {

using std::chrono::duration_cast;
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, ScheduleCalendar::kTicksPerSecond>>;

// Days since 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's algorithms).
constexpr std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from 1 March, which puts a leap day last; January and February belong to
    // the year before. For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe 135080,
    // giving 584388 + 135080 - 719468 = 0.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

constexpr int YearOfDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // The corrections take out leap days before dividing by 365. On an era's last day, doe 146096,
    // plain division would give year 400; here (146096 - 100 + 4 - 1) / 365 gives 399.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
}

// Rounds towards negative infinity where plain division rounds towards zero: one tick before 1970
// is day -1, not day 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

std::tm LocalParts(eng::Clock::TimePoint t) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(t));
    std::tm parts{};
    localtime_r(&seconds, &parts);
    return parts;
}

std::int64_t TicksOfParts(const std::tm& p) {
    const std::int64_t days = DaysFromCivil(p.tm_year + 1900, static_cast<unsigned>(p.tm_mon + 1),
                                            static_cast<unsigned>(p.tm_mday));
    const std::int64_t seconds = days * 86'400 + p.tm_hour * 3600 + p.tm_min * 60 + p.tm_sec;
    return ScheduleCalendar::kUnixEpochTicks + seconds * ScheduleCalendar::kTicksPerSecond;
}

// Must pair with the floor in LocalParts: 0.3 s before the epoch floors to second -1, and the
// remainder here is 7,000,000 ticks, which add up to -0.3 s again.
std::int64_t SubSecondTicks(eng::Clock::TimePoint t) {
    const auto sinceEpoch = duration_cast<Ticks>(t.time_since_epoch()).count();
    const std::int64_t r = sinceEpoch % ScheduleCalendar::kTicksPerSecond;
    return r < 0 ? r + ScheduleCalendar::kTicksPerSecond : r;
}

}  // namespace

std::int64_t ScheduleCalendar::UtcTicks(eng::Clock::TimePoint t) {
    return kUnixEpochTicks + duration_cast<Ticks>(t.time_since_epoch()).count();
}

std::int64_t ScheduleCalendar::LocalTicks(eng::Clock::TimePoint t) {
    return TicksOfParts(LocalParts(t)) + SubSecondTicks(t);
}

std::int64_t ScheduleCalendar::LocalMidnightTicks(eng::Clock::TimePoint t) {
    std::tm p = LocalParts(t);
    p.tm_hour = p.tm_min = p.tm_sec = 0;
    return TicksOfParts(p);
}

ScheduleCalendar::Civil ScheduleCalendar::CivilOf(std::int64_t ticks) {
    const std::int64_t sinceEpoch = ticks - kUnixEpochTicks;
    const std::int64_t days = FloorDiv(sinceEpoch, kTicksPerDay);
    Civil c;
    c.year = YearOfDays(days);
    c.dayOfYear = static_cast<int>(days - DaysFromCivil(c.year, 1, 1)) + 1;
    // 1970-01-01 was a Thursday.
    c.weekday = static_cast<int>(((days % 7) + 7 + 4) % 7);
    c.secondsOfDay = static_cast<double>(sinceEpoch - days * kTicksPerDay) / static_cast<double>(kTicksPerSecond);
    return c;
}

std::int64_t ScheduleCalendar::UtcTicksOf(DateTime moment) {
    const std::int64_t ticks = moment.IsValid() ? moment.Ticks() : DateTime::kMaxTicks;
    // Every other kind, unspecified included, goes through the local zone below.
    if (moment.KindBits() == static_cast<int>(DateTime::Kind::Utc)) return ticks;
    const std::int64_t sinceEpoch = ticks - kUnixEpochTicks;
    const std::int64_t days = FloorDiv(sinceEpoch, kTicksPerDay);
    const std::int64_t rest = sinceEpoch - days * kTicksPerDay;
    const std::int64_t secondsOfDay = rest / kTicksPerSecond;
    std::tm p{};
    p.tm_year = YearOfDays(days) - 1900;
    p.tm_mon = 0;
    // mktime normalises the day of the month, so the day of the year can be given as it is.
    p.tm_mday = static_cast<int>(days - DaysFromCivil(p.tm_year + 1900, 1, 1)) + 1;
    p.tm_hour = static_cast<int>(secondsOfDay / 3600);
    p.tm_min = static_cast<int>(secondsOfDay / 60 % 60);
    p.tm_sec = static_cast<int>(secondsOfDay % 60);
    // Lets mktime decide from the zone whether daylight saving applies; 0 would read a summer time
    // as standard time.
    p.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&p);
    // Out of the zone database's range: the wall-clock reading is the best guess there is.
    if (seconds == static_cast<std::time_t>(-1)) return ticks;
    // rest is never negative, so its remainder is the fraction that mktime cannot carry.
    return kUnixEpochTicks + static_cast<std::int64_t>(seconds) * kTicksPerSecond + rest % kTicksPerSecond;
}

}  // namespace game

#pragma once
#include "engine/core/ComponentRegistry.h"
#include "game/data/ScheduleID.h"

#include <cstdint>
#include <vector>

namespace game {

// Day of the week as the clocks count it, Sunday first.
enum class DayOfWeek : std::int32_t { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A reset clock as the designers set it on the time schedule. A span clock is next due a fixed
// span after it last fired; a weekly clock is next due at local midnight of the next listed day.
struct ScheduleDataClock {
    ScheduleID id = ScheduleID::None;
    bool isTimeSpan = false;
    std::vector<DayOfWeek> days;
    int day = 0;
    int hour = 0;
    int minute = 0;

    static void Describe(eng::FieldBuilder<ScheduleDataClock, ScheduleDataClock>& f);
};

}  // namespace game

/*
 * Registers each member of a reset clock with the field builder, under a text key that matches the
 * member's own name.
 */
#include "game/data/ScheduleDataClock.h"

namespace game {

void ScheduleDataClock::Describe(eng::FieldBuilder<ScheduleDataClock, ScheduleDataClock>& f) {
    f.Field("id", &ScheduleDataClock::id);
    f.Field("isTimeSpan", &ScheduleDataClock::isTimeSpan);
    f.Field("days", &ScheduleDataClock::days);
    f.Field("day", &ScheduleDataClock::day);
    f.Field("hour", &ScheduleDataClock::hour);
    f.Field("minute", &ScheduleDataClock::minute);
}

}  // namespace game

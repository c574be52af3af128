/*
 * Measures a timer by comparing its stored local start ticks with the local time now, so nothing
 * has to tick in between. The readings take period and step from the definition that data() finds
 * and caches.
 */
#include "game/data/ScheduleTask.h"

#include "engine/core/Log.h"
#include "game/data/ScheduleCalendar.h"
#include "game/data/TimeSchedule.h"

#include <algorithm>
#include <cmath>

namespace game {

void ScheduleTask::Start() {
    Restart();
    if (TimeSchedule* schedule = TimeSchedule::Instance()) schedule->Save();
}

void ScheduleTask::Restart() {
    startTime = ScheduleCalendar::NowLocalTicks();
    usedPeriodCount = 0;
    // Left set, this would keep remainSeconds at 0 after the restart.
    forceFinish = false;
}

const ScheduleData* ScheduleTask::data() const {
    if (linked) return &*linked;
    if (TimeSchedule* schedule = TimeSchedule::Instance()) {
        if (const ScheduleData* found = schedule->GetScheduleData(id)) {
            // Keeps a copy, so later calls skip the lookup. A failed lookup is not cached and is
            // tried again on the next call.
            linked = *found;
            return &*linked;
        }
    }
    if (!warnedUnlinked) {
        warnedUnlinked = true;
        eng::Log::Warning("ScheduleTask: no schedule data for timer " + std::to_string(static_cast<int>(id)) +
                          "; it reads as finished");
    }
    return nullptr;
}

double ScheduleTask::runSeconds() const {
    const ScheduleData* d = data();
    const double total = d ? d->totalPeriodSeconds() : 0.0;
    const double elapsed = static_cast<double>(ScheduleCalendar::NowLocalTicks() - startTime) /
                           static_cast<double>(ScheduleCalendar::kTicksPerSecond);
    // A clock set back before the start counts as no time run, not as negative time.
    return std::clamp(elapsed, 0.0, total);
}

double ScheduleTask::remainSeconds() const {
    if (forceFinish) return 0;
    const ScheduleData* d = data();
    if (!d || !d->isFinishWhenNewDay) return std::max(0.0, (d ? d->totalPeriodSeconds() : 0.0) - runSeconds());
    const ScheduleCalendar::Civil now = ScheduleCalendar::CivilOf(ScheduleCalendar::NowLocalTicks());
    const ScheduleCalendar::Civil start = ScheduleCalendar::CivilOf(startTime);
    // The year test catches New Year: from day 365 to day 1 the day number falls.
    if (now.year > start.year || now.dayOfYear > start.dayOfYear) return 0;
    // A day timer ignores its period: at 23:00 it has 86,400 - 82,800 = 3,600 seconds left.
    return 86'400.0 - now.secondsOfDay;
}

int ScheduleTask::achievedPeriodCount() const {
    const ScheduleData* d = data();
    const double step = d ? d->onePeriodSeconds() : 0.0;
    // Covers a missing definition and a zero period, which would otherwise divide by zero.
    if (step <= 0) return 0;
    return static_cast<int>(std::trunc(runSeconds() / step));
}

}  // namespace game

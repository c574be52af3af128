#pragma once
#include "game/data/SaveList.h"
#include "game/data/ScheduleData.h"
#include "game/data/ScheduleID.h"

#include <cstdint>
#include <optional>

namespace game {

// A running real-time timer as "TimeSchedulePath" stores it: which timer, its start moment as
// date-time ticks (local time) and a period counter. What is rebuilt at run time (the link to the
// timer's definition, the force-finish flag) is not part of the record, nor of its equality.
//
// Ask the time schedule for the timer (`TimeSchedule::GetScheduleTask(id)`) and read it from there:
// `IsFinished()`, `remainSeconds()`; `Start()` restarts it now and saves the schedule. The
// definition is found by id on the time schedule on first use; a timer whose kind has no
// definition has no period, so it reads as finished (with one warning).
struct ScheduleTask {
    ScheduleID id = ScheduleID::IdleReward;
    std::int64_t startTime = 0;
    std::int32_t usedPeriodCount = 0;

    // Not saved.
    bool forceFinish = false;

    // Restarts the timer now and saves the time schedule (when there is one).
    void Start();
    // Restarts the timer now without saving: for building a schedule that is saved afterwards.
    void Restart();
    [[nodiscard]] bool IsFinished() const { return remainSeconds() <= 0; }
    // Seconds since the start, between 0 and the period.
    [[nodiscard]] double runSeconds() const;
    [[nodiscard]] double remainSeconds() const;
    // Whole steps of the period that have passed.
    [[nodiscard]] int achievedPeriodCount() const;
    // The timer's definition, or null when its kind has none.
    [[nodiscard]] const ScheduleData* data() const;
    // Links the timer to its definition (the time schedule does it as it loads).
    void Link(const ScheduleData& definition) const { linked = definition; }

    [[nodiscard]] bool operator==(const ScheduleTask& o) const {
        return id == o.id && startTime == o.startTime && usedPeriodCount == o.usedPeriodCount;
    }

    // Run-time cache of the definition (see data()).
    mutable std::optional<ScheduleData> linked;
    mutable bool warnedUnlinked = false;
};

// The content of "TimeSchedulePath".
using ScheduleTaskList = SaveList<ScheduleTask>;

}  // namespace game

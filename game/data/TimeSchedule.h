#pragma once
#include "engine/core/Clock.h"
#include "game/core/Singleton.h"
#include "game/data/DateTime.h"
#include "game/data/ScheduleClock.h"
#include "game/data/ScheduleData.h"
#include "game/data/ScheduleDataClock.h"
#include "game/data/ScheduleID.h"
#include "game/data/ScheduleTask.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

class ICloudStore;

// Real-time timers and reset clocks that outlive the run. Lives on the kept-across-scenes data
// object (its timer and clock definitions are authored in Managers/UserData); `UserData::Init`
// calls `Init` after the settings and audio and before the profile.
// Timers are asked by id (`GetScheduleTask(ScheduleID::UserPlayDay)->IsFinished()`); the clocks
// run themselves once per frame. "Now" is eng::Clock, so tests can move it.
class TimeSchedule : public Singleton<TimeSchedule> {
public:
    static constexpr const char* TimeSchedulePath = "TimeSchedulePath";
    static constexpr const char* TimeScheduleClockPath = "TimeScheduleClock";

    // Editor data.
    std::vector<ScheduleData> scheduleDatas;
    std::vector<ScheduleDataClock> scheduleDatasClock;
    // Saved.
    ScheduleTaskList scheduleTasks;
    ScheduleClock NextTimeResetClock;

    // Parses every timer definition, then loads.
    void Init();
    // Reads both files (missing or unreadable: empty), starts a timer for every definition that
    // has none, gives every clock without a moment today's local midnight; saves if it added any.
    void Load();
    // Refused (one warning) until the files have been loaded: defaults written before that would
    // replace every running timer of the player.
    void Save() const;
    // Deletes "TimeSchedulePath" only; what is in memory stays.
    void Clear() const;

    // The current local date-time.
    [[nodiscard]] static DateTime GetTime();
    [[nodiscard]] ScheduleTask* GetScheduleTask(ScheduleID scheduleID);
    [[nodiscard]] const ScheduleData* GetScheduleData(ScheduleID scheduleID) const;
    // The clock's next moment, or a default (zero) moment when the clock has none or there is no
    // schedule.
    [[nodiscard]] static DateTime GetScheduleClock(ScheduleID id);
    // Countdown text: "45s", "2m 5s", "01:02:05", "1 days 1 hours".
    [[nodiscard]] static std::string GetStringTime(double remainSeconds);
    // Runs the reset action of a clock (`save` is accepted for callers and not used).
    void DoTaskClock(ScheduleID id, bool save);

    // Uploads both files' records as the objects "TimeSchedulePath" and "TimeScheduleClock";
    // done(true) once both are stored. Nothing in the game calls it (the player data's backup
    // carries the timers).
    void BackupToSever(ICloudStore& store, std::function<void(bool)> done);
    // Downloads both objects; when both came and read back, they replace the schedule in memory
    // and are saved, and done(true). Otherwise nothing changes and done(false).
    void RestoreFromServer(ICloudStore& store, std::function<void(bool)> done);

protected:
    void Update() override;

private:
    void RunDueClocks();
    void WarnUnloadedOnce() const;
    [[nodiscard]] static DateTime NextMoment(const ScheduleDataClock& clock, eng::Clock::TimePoint now);

    bool loaded = false;
    mutable bool warnedUnloaded = false;
};

}  // namespace game

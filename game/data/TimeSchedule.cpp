/*
 * Keeps the real-time timers and the reset clocks, each as its own saved record. Loading fills in
 * timers and clocks that the definitions list but the files lack; after that, the frame update
 * compares each clock's stored moment with the current time, moves due clocks on, runs their task
 * and saves. Nothing is saved and no clock runs until the records have been loaded or restored.
 * Cloud backup and restore handle the two records as a pair and report once, after both answers
 * are in.
 */
#include "game/data/TimeSchedule.h"

#include "engine/core/Log.h"
#include "game/data/DataPersistent.h"
#include "game/data/ItemID.h"
#include "game/data/ScheduleCalendar.h"
#include "game/data/UserData.h"
#include "game/services/ICloudStore.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>

namespace game {
namespace {

constexpr int kLocalKind = static_cast<int>(DateTime::Kind::Local);
constexpr int kUtcKind = static_cast<int>(DateTime::Kind::Utc);

// Days from today (local) to the next listed weekday, 1 to 7: the clock fires at most once a day
// and at least once a week. With no valid day listed it fires at the next midnight.
int DaysToNextListedDay(const std::vector<DayOfWeek>& days, int today) {
    // Starts at 1, so today never counts. On a Saturday (6) with only Monday (1) listed, ahead = 2
    // gives 8 % 7 = 1 and the result is 2; with only Saturday listed the result is 7.
    for (int ahead = 1; ahead <= 7; ++ahead) {
        const int weekday = (today + ahead) % 7;
        for (const DayOfWeek d : days)
            if (static_cast<int>(d) == weekday) return ahead;
    }
    return 1;
}

}  // namespace

void TimeSchedule::Init() {
    // Periods must be parsed before Load, because linking a timer copies its definition; a copy
    // taken earlier would keep a zero period and the timer would read as finished.
    for (ScheduleData& d : scheduleDatas) d.Init();
    Load();
}

void TimeSchedule::Load() {
    scheduleTasks = DataPersistent::ReadDataExist<ScheduleTaskList>(TimeSchedulePath, true).value_or(ScheduleTaskList{});
    NextTimeResetClock = DataPersistent::ReadDataExist<ScheduleClock>(TimeScheduleClockPath, true).value_or(ScheduleClock{});
    loaded = true;
    bool added = false;
    for (const ScheduleData& d : scheduleDatas) {
        // The lookup also links a saved timer to its definition, so timers found here are ready
        // for use.
        if (GetScheduleTask(d.id)) continue;
        ScheduleTask task{d.id};
        // Restart rather than Start, which would save the schedule while it is still being filled;
        // one Save at the end covers all additions.
        task.Restart();
        scheduleTasks.Add(task);
        added = true;
    }
    const DateTime today = DateTime::FromTicks(ScheduleCalendar::LocalMidnightTicks(eng::Clock::Now()), kLocalKind);
    // A new clock gets today's midnight, already reached, so it fires on the next Update. Add
    // stands left of || on purpose: the other way round, the first addition would short-circuit
    // the rest and leave those clocks without an entry.
    for (const ScheduleDataClock& c : scheduleDatasClock) added = NextTimeResetClock.Add(c.id, today) || added;
    if (added) Save();
}

void TimeSchedule::Save() const {
    if (!loaded) return WarnUnloadedOnce();
    DataPersistent::SaveData(TimeSchedulePath, scheduleTasks, true);
    DataPersistent::SaveData(TimeScheduleClockPath, NextTimeResetClock, true);
}

void TimeSchedule::WarnUnloadedOnce() const {
    if (!warnedUnloaded) eng::Log::Warning("TimeSchedule: changed before the player data was loaded; not saved");
    warnedUnloaded = true;
}

void TimeSchedule::Clear() const { DataPersistent::ClearData(TimeSchedulePath, true); }

DateTime TimeSchedule::GetTime() { return DateTime::FromTicks(ScheduleCalendar::NowLocalTicks(), kLocalKind); }

ScheduleTask* TimeSchedule::GetScheduleTask(ScheduleID scheduleID) {
    for (ScheduleTask& t : scheduleTasks) {
        if (t.id != scheduleID) continue;
        // Timers that arrive by a restore have no link yet and get it here on first lookup. If the
        // kind has no definition the timer is still returned, unlinked.
        if (!t.linked)
            if (const ScheduleData* d = GetScheduleData(scheduleID)) t.Link(*d);
        // Points into scheduleTasks, so don't keep it across a Load or a restore, which replace
        // the list.
        return &t;
    }
    return nullptr;
}

const ScheduleData* TimeSchedule::GetScheduleData(ScheduleID scheduleID) const {
    for (const ScheduleData& d : scheduleDatas)
        if (d.id == scheduleID) return &d;
    return nullptr;
}

DateTime TimeSchedule::GetScheduleClock(ScheduleID id) {
    const TimeSchedule* schedule = Instance();
    // Without a schedule or an entry for the clock, the caller gets a default DateTime instead of
    // an error.
    const DateTime* next = schedule ? schedule->NextTimeResetClock.Find(id) : nullptr;
    return next ? *next : DateTime{};
}

std::string TimeSchedule::GetStringTime(double remainSeconds) {
    // Infinite, NaN and negative input becomes 0 before the cast, which is undefined for values
    // that don't fit. Fractions are cut off, so 59.9 shows as "59s".
    const long long total = std::isfinite(remainSeconds) && remainSeconds > 0 ? static_cast<long long>(remainSeconds) : 0;
    const long long days = total / 86'400;
    const long long hours = total / 3'600 % 24;
    const long long minutes = total / 60 % 60;
    const long long seconds = total % 60;
    // Only the larger units are shown once there are days: 93,784 seconds gives "1 days 2 hours",
    // 7,384 gives "02:03:04" and 184 gives "3m 4s".
    if (days == 0 && hours == 0 && minutes == 0) return std::to_string(seconds) + "s";
    if (days > 0) return std::to_string(days) + " days " + std::to_string(hours) + " hours";
    if (hours > 0) {
        std::array<char, 16> text{};
        // Days are 0 here, so hours stay below 24 and the text is at most 8 characters plus the
        // terminator.
        std::snprintf(text.data(), text.size(), "%02lld:%02lld:%02lld", hours, minutes, seconds);
        return text.data();
    }
    return std::to_string(minutes) + "m " + std::to_string(seconds) + "s";
}

void TimeSchedule::DoTaskClock(ScheduleID id, bool /*save*/) {
    // Just this clock has a task; for the others, firing only moves the stored moment on.
    if (id != ScheduleID::ResetAdsHighBonus) return;
    UserData* userData = UserData::Instance();
    ItemManager* items = userData ? userData->itemManager.Get() : nullptr;
    if (items) items->SetItem(ItemID::HighAdsBonus, 5);
}

void TimeSchedule::BackupToSever(ICloudStore& store, std::function<void(bool)> done) {
    struct Pending {
        int answers = 0;
        bool success = true;
        std::function<void(bool)> done;
    };
    // Shared by both callbacks, so it lives until the last answer, even if that comes after this
    // function has returned.
    auto pending = std::make_shared<Pending>(Pending{0, true, std::move(done)});
    auto answer = [pending](bool ok) {
        pending->success = pending->success && ok;
        // The second answer reports, whichever record it belongs to, and one failure makes the
        // whole backup a failure.
        if (++pending->answers == 2 && pending->done) pending->done(pending->success);
    };
    store.Put(TimeSchedulePath, SaveRecordCodec::Encode(scheduleTasks), answer);
    store.Put(TimeScheduleClockPath, SaveRecordCodec::Encode(NextTimeResetClock), answer);
}

void TimeSchedule::RestoreFromServer(ICloudStore& store, std::function<void(bool)> done) {
    struct Pending {
        int answers = 0;
        std::optional<ScheduleTaskList> tasks;
        std::optional<ScheduleClock> clocks;
        eng::Ref<TimeSchedule> schedule;
        std::function<void(bool)> done;
    };
    auto pending = std::make_shared<Pending>();
    pending->schedule = eng::Ref<TimeSchedule>(this);
    pending->done = std::move(done);
    // The answers may come in a later frame: the schedule is looked up again then.
    auto finish = [pending] {
        if (++pending->answers < 2) return;
        TimeSchedule* schedule = pending->schedule.Get();
        // Both records must have arrived and decoded; otherwise the present timers and clocks stay
        // untouched rather than being mixed with half a backup.
        const bool ok = schedule && pending->tasks && pending->clocks;
        if (ok) {
            schedule->scheduleTasks = std::move(*pending->tasks);
            schedule->NextTimeResetClock = std::move(*pending->clocks);
            // A restore counts as a load, and Save would refuse without this.
            schedule->loaded = true;
            schedule->Save();
        }
        if (pending->done) pending->done(ok);
    };
    store.Get(TimeSchedulePath, [pending, finish](bool ok, std::vector<std::uint8_t> bytes) {
        // Bytes that can't be decoded leave tasks empty, which finish treats like a failed
        // download. finish runs either way, since it counts answers, not successes.
        if (ok) pending->tasks = DataPersistent::ReadDataExist<ScheduleTaskList>(std::span<const std::uint8_t>(bytes));
        finish();
    });
    store.Get(TimeScheduleClockPath, [pending, finish](bool ok, std::vector<std::uint8_t> bytes) {
        if (ok) pending->clocks = DataPersistent::ReadDataExist<ScheduleClock>(std::span<const std::uint8_t>(bytes));
        finish();
    });
}

// The clocks wait for the saved moments: run against an empty table, every reset would fire at
// once and count a day the player never had.
void TimeSchedule::Update() {
    if (loaded) RunDueClocks();
}

void TimeSchedule::RunDueClocks() {
    // Read once, so all clocks in this pass are judged against, and moved on from, the same
    // instant.
    const eng::Clock::TimePoint now = eng::Clock::Now();
    const std::int64_t nowUtc = ScheduleCalendar::UtcTicks(now);
    bool anyDue = false;
    for (const ScheduleDataClock& clock : scheduleDatasClock) {
        const DateTime* entry = NextTimeResetClock.Find(clock.id);
        // Compared in UTC because span clocks store UTC and weekly clocks local midnights. A clock
        // without an entry counts as due.
        if (entry && nowUtc < ScheduleCalendar::UtcTicksOf(*entry)) {
            if (anyDue) Save();
            continue;
        }
        // The next moment is counted from now, not from the missed one, so a clock that is several
        // periods late fires once instead of catching up.
        NextTimeResetClock.Set(clock.id, NextMoment(clock, now));
        DoTaskClock(clock.id, true);
        Save();
        anyDue = true;
    }
}

DateTime TimeSchedule::NextMoment(const ScheduleDataClock& clock, eng::Clock::TimePoint now) {
    if (clock.isTimeSpan) {
        // Widened to 64 bits before multiplying, so large settings don't overflow int. An hour
        // setting of 8 alone gives 28,800 seconds, or 288,000,000,000 ticks.
        const std::int64_t span = (std::int64_t{clock.day} * 86'400 + std::int64_t{clock.hour} * 3'600 +
                                   std::int64_t{clock.minute} * 60) * ScheduleCalendar::kTicksPerSecond;
        if (span > 0) return DateTime::FromTicks(ScheduleCalendar::UtcTicks(now) + span, kUtcKind);
        // A clock with no span would fire, and rewrite the files, every frame.
        eng::Log::Warning("TimeSchedule: clock " + std::to_string(static_cast<int>(clock.id)) +
                          " has no time span; it fires once a day");
        return DateTime::FromTicks(ScheduleCalendar::UtcTicks(now) + ScheduleCalendar::kTicksPerDay, kUtcKind);
    }
    const std::int64_t midnight = ScheduleCalendar::LocalMidnightTicks(now);
    const int today = ScheduleCalendar::CivilOf(midnight).weekday;
    const int ahead = DaysToNextListedDay(clock.days, today);
    // Whole days are added to the wall-clock reading, so the result is a local midnight even if a
    // daylight-saving change makes a day in between 23 or 25 hours long.
    return DateTime::FromTicks(midnight + ahead * ScheduleCalendar::kTicksPerDay, kLocalKind);
}

}  // namespace game

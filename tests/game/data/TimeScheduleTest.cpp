// Real-time timers and reset clocks of the time schedule: periods, day timers at local midnight,
// the saved files, and the clocks that reset things once per day or week.

#include "ScheduleTestSupport.h"

#include "game/data/ItemManager.h"
#include "game/data/ScheduleCalendar.h"
#include "game/data/UserData.h"
#include "game/services/LocalFolderCloudStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace game::test {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// The parts are days, hours, minutes and seconds, and one step is the total divided by the step
// count. "0:1:30:15" gives 3600 + 1800 + 15 = 5415 seconds, and "1:0:0:0" in 4 steps gives 86400 /
// 4 = 21600 a step.
TEST(ScheduleDataTest, ParsesThePeriodTextIntoSecondsAndSteps) {
    struct Case {
        const char* text;
        int steps;
        double total;
        double step;
    };
    const Case cases[] = {
        {"1:0:0:0", 4, 86'400, 21'600},
        {"0:1:30:15", 1, 5'415, 5'415},
        {"0:0:10:0", 3, 600, 200},
        {"2", 1, 172'800, 172'800},           // missing parts count as 0
        {"x:2:y:5", 1, 7'205, 7'205},         // parts that are not numbers count as 0
        {"1:0:0:0:99", 1, 86'400, 86'400},    // a fifth part is ignored
        {"", 1, 0, 0},
        {" 0 : 1 : 0 : 0 ", 2, 3'600, 1'800}, // blanks around numbers are allowed
        {"0:99999999999:0:0", 1, 0, 0},       // out of range counts as 0
        {"-1:0:0:0", 1, 0, 0},                // a negative period is no period
        {"0:1:0:0", 0, 3'600, 3'600},         // no steps counts as one step, not a division by zero
    };
    for (const Case& c : cases) {
        ScheduleData d;
        d.strPeriod = c.text;
        d.timeUpCount = c.steps;
        // Init derives both lengths from the text and the step count, so the two fields have to be
        // set before it runs. A new object per case keeps one case's result out of the next.
        d.Init();
        EXPECT_DOUBLE_EQ(d.totalPeriodSeconds(), c.total) << c.text;
        EXPECT_DOUBLE_EQ(d.onePeriodSeconds(), c.step) << c.text;
    }
}

// The size of the value picks the format, and an exact boundary belongs to the larger one: 60
// reads "1m 0s", 3600 reads "01:00:00" and 86400 reads "1 days 0 hours". Fractions are cut, not
// rounded, so 59.9 stays "59s", and a negative time reads as zero.
TEST(ScheduleStringTimeTest, FormatsCountdowns) {
    const std::pair<double, const char*> cases[] = {
        {45, "45s"},          {0, "0s"},        {125, "2m 5s"},      {60, "1m 0s"},
        {3'725, "01:02:05"},  {3'600, "01:00:00"}, {90'000, "1 days 1 hours"}, {86'400, "1 days 0 hours"},
        {59.9, "59s"},        {-5, "0s"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(TimeSchedule::GetStringTime(seconds), text) << seconds;
}

class TimeScheduleTest : public ScheduleWorld {};

// Ten minutes in two steps make 600 seconds with a step every 300. The task holds no running
// counter that the test has to drive: moving the pinned clock is enough to change what it reports.
TEST_F(TimeScheduleTest, TimerFinishesAfterItsPeriodCountingSteps) {
    eng::Clock::Set(Local(2026, 12, 23, 10, 0, 0));
    TimeSchedule& schedule = MakeSchedule();
    schedule.scheduleDatas = {Timer(ScheduleID::Basic_Chest, "0:0:10:0", 2)};
    schedule.Init();
    ScheduleTask* task = schedule.GetScheduleTask(ScheduleID::Basic_Chest);
    ASSERT_NE(task, nullptr);

    // At 240 seconds the first 300-second step is still incomplete, so the count is 0 although
    // time has run.
    eng::Clock::Advance(4min);
    EXPECT_DOUBLE_EQ(task->runSeconds(), 240);
    EXPECT_DOUBLE_EQ(task->remainSeconds(), 360);
    EXPECT_EQ(task->achievedPeriodCount(), 0);
    EXPECT_FALSE(task->IsFinished());
    eng::Clock::Advance(1min);
    EXPECT_EQ(task->achievedPeriodCount(), 1);
    // This brings the run time to 599 seconds, the last whole second at which the timer must still
    // read as running; the next second finishes it.
    eng::Clock::Advance(5min - 1s);
    EXPECT_FALSE(task->IsFinished());
    EXPECT_DOUBLE_EQ(task->remainSeconds(), 1);
    eng::Clock::Advance(1s);
    EXPECT_TRUE(task->IsFinished());
    eng::Clock::Advance(3h);
    EXPECT_DOUBLE_EQ(task->runSeconds(), 600) << "run time is capped at the period";
    EXPECT_EQ(task->achievedPeriodCount(), 2);

    // A clock set back before the start: no time has run, the whole period is left.
    eng::Clock::Set(Local(2026, 12, 23, 9, 0, 0));
    // The clock is now an hour before the start, so the plain difference would be -3600 seconds.
    // It is held at 0, which also keeps the remaining time from growing beyond the 600-second
    // period.
    EXPECT_DOUBLE_EQ(task->runSeconds(), 0);
    EXPECT_DOUBLE_EQ(task->remainSeconds(), 600);
}

// The period text says a full day, yet a day timer started at 23:00 has one hour left, because it
// ends at the next local midnight and not 24 hours after its start.
TEST_F(TimeScheduleTest, DayTimerFinishesWhenTheLocalDayChanges) {
    // The same local evening in three zones: the timer follows the local calendar, not UTC's.
    for (const char* zone : {"UTC0", kEastZone, kWestZone}) {
        // The zone has to be set before Local is called, since mktime converts by the zone in
        // force. 23:00 is 16:00 UTC in the eastern zone and 04:00 UTC of the next day in the
        // western one, so counting to UTC midnight would give 8 or 20 hours instead of one.
        UseZone(zone);
        for (const auto& [y, m, d] : {std::tuple{2026, 12, 23}, std::tuple{2026, 12, 31}}) {
            eng::Clock::Set(Local(y, m, d, 23, 0, 0));
            ScheduleTask task{ScheduleID::UserPlayDay};
            // A task made by hand has no definition until Link gives it one; the day-timer flag
            // reaches it that way.
            task.Link(Timer(ScheduleID::UserPlayDay, "1:0:0:0", 1, true));
            task.Restart();
            EXPECT_DOUBLE_EQ(task.remainSeconds(), 3'600) << zone << " " << m << "/" << d;
            eng::Clock::Advance(59min + 59s);
            EXPECT_DOUBLE_EQ(task.remainSeconds(), 1) << zone;
            EXPECT_FALSE(task.IsFinished()) << zone;
            eng::Clock::Advance(1s);  // local midnight (into a new year for 31 December)
            EXPECT_DOUBLE_EQ(task.remainSeconds(), 0) << zone << " " << m << "/" << d;
            EXPECT_TRUE(task.IsFinished()) << zone;
        }
    }
}

TEST_F(TimeScheduleTest, ForceFinishAndStartAgainSavesTheNewStart) {
    eng::Clock::Set(Local(2026, 12, 23, 8, 0, 0));
    TimeSchedule& schedule = MakeSchedule();
    schedule.scheduleDatas = {Timer(ScheduleID::DailyReward, "0:2:0:0")};
    schedule.Init();
    ScheduleTask* task = schedule.GetScheduleTask(ScheduleID::DailyReward);
    ASSERT_NE(task, nullptr);
    // The two-hour timer has only just started, so the flag alone is what makes it read as
    // finished.
    task->forceFinish = true;
    EXPECT_TRUE(task->IsFinished());

    eng::Clock::Advance(90min);
    // Start clears the flag, takes the present moment as the new start and writes the task list.
    // If the flag stayed set, the restarted timer would still read as finished.
    task->Start();
    EXPECT_FALSE(task->forceFinish);
    EXPECT_DOUBLE_EQ(task->remainSeconds(), 7'200);
    // Reading the file back tells the two starts apart: the list that Init wrote holds 08:00, so
    // finding 09:30 on disk shows that Start saved again.
    const auto saved = DataPersistent::ReadDataExist<ScheduleTaskList>(TimeSchedule::TimeSchedulePath, true);
    ASSERT_TRUE(saved.has_value());
    ASSERT_EQ(saved->size(), 1u);
    EXPECT_EQ((*saved)[0].startTime, task->startTime);
    EXPECT_EQ((*saved)[0].startTime, ScheduleCalendar::LocalTicks(Local(2026, 12, 23, 9, 30, 0)));
}

TEST_F(TimeScheduleTest, TimerWithoutDefinitionReadsFinishedWithOneWarning) {
    TimeSchedule& schedule = MakeSchedule();
    schedule.Init();
    // Whatever the setup logged is dropped here, so the count below covers just this task.
    log.Clear();
    // Adding the task straight to the list after Init leaves it without a definition, as happens
    // when a saved timer's kind is no longer among the definitions.
    schedule.scheduleTasks.Add(ScheduleTask{ScheduleID::PlayCard, ScheduleCalendar::NowLocalTicks(), 0});
    ScheduleTask* task = schedule.GetScheduleTask(ScheduleID::PlayCard);
    ASSERT_NE(task, nullptr);
    EXPECT_TRUE(task->IsFinished());
    EXPECT_EQ(task->achievedPeriodCount(), 0);
    EXPECT_DOUBLE_EQ(task->remainSeconds(), 0);
    // Three reads of the task came before this and they share a single warning; a timer polled
    // every frame would otherwise flood the log.
    EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "no schedule data for timer 18"));
}

// The folder starts empty, so Init has nothing to load and must create and save both tables. At
// 03:15 in the eastern zone it is 20:15 UTC of the day before, so a midnight taken from the UTC
// date would be a day early.
TEST_F(TimeScheduleTest, FirstRunStartsEveryTimerAndClockAndWritesBothFiles) {
    UseZone(kEastZone);
    eng::Clock::Set(Local(2026, 12, 23, 3, 15, 0));
    TimeSchedule& schedule = MakeSchedule();
    schedule.scheduleDatas = {Timer(ScheduleID::UserPlayDay, "1:0:0:0", 1, true), Timer(ScheduleID::Basic_Chest, "0:4:0:0"),
                              Timer(ScheduleID::UserPlayDay, "0:0:1:0")};  // a repeated kind gets no second timer
    schedule.scheduleDatasClock = {ScheduleDataClock{ScheduleID::Daily_Mission, true, {}, 1, 0, 0}};
    schedule.Init();

    ASSERT_EQ(schedule.scheduleTasks.size(), 2u);
    EXPECT_EQ(schedule.scheduleTasks[0].id, ScheduleID::UserPlayDay);
    EXPECT_EQ(schedule.scheduleTasks[1].id, ScheduleID::Basic_Chest);
    for (const ScheduleTask& t : schedule.scheduleTasks) EXPECT_EQ(t.startTime, ScheduleCalendar::NowLocalTicks());
    const DateTime* clock = schedule.NextTimeResetClock.Find(ScheduleID::Daily_Mission);
    ASSERT_NE(clock, nullptr);
    // The first due time is a midnight that has already passed, even for a clock defined by a
    // span, so a new clock is due on its first frame. It is held as local ticks with kind 2.
    EXPECT_EQ(*clock, DateTime::FromTicks(ScheduleCalendar::LocalTicks(Local(2026, 12, 23)), 2)) << "today's local midnight";

    // ReadDataExist returns an optional, and an empty one is unequal to any value, so a missing or
    // unreadable file fails here too.
    EXPECT_EQ(DataPersistent::ReadDataExist<ScheduleTaskList>("TimeSchedulePath", true), schedule.scheduleTasks);
    EXPECT_EQ(DataPersistent::ReadDataExist<ScheduleClock>("TimeScheduleClock", true), schedule.NextTimeResetClock);
}

// Three schedules share one save folder and stand for three starts of the game, each with its own
// Init.
TEST_F(TimeScheduleTest, LaterRunKeepsSavedStartsAndStartsOnlyNewKinds) {
    eng::Clock::Set(Local(2026, 12, 23, 12, 0, 0));
    {
        TimeSchedule& first = MakeSchedule("first");
        first.scheduleDatas = {Timer(ScheduleID::Basic_Chest, "0:4:0:0")};
        first.Init();
    }
    const auto writtenAt = fs::last_write_time(SaveFile("TimeSchedulePath"));

    // One hour of the four has passed. A kept start leaves three hours, while a timer wrongly
    // started again would show four.
    eng::Clock::Advance(1h);
    TimeSchedule& second = MakeSchedule("second");
    second.scheduleDatas = {Timer(ScheduleID::Basic_Chest, "0:4:0:0")};
    second.Init();
    EXPECT_DOUBLE_EQ(second.GetScheduleTask(ScheduleID::Basic_Chest)->remainSeconds(), 3 * 3'600.0);
    EXPECT_EQ(fs::last_write_time(SaveFile("TimeSchedulePath")), writtenAt) << "nothing new, nothing saved";

    // The added kind begins now with its full 30 minutes, while the chest timer next to it still
    // counts from the saved start. Having a new task is also what makes this Init write the file
    // again.
    TimeSchedule& third = MakeSchedule("third");
    third.scheduleDatas = {Timer(ScheduleID::Basic_Chest, "0:4:0:0"), Timer(ScheduleID::PlayCard, "0:0:30:0")};
    third.Init();
    EXPECT_DOUBLE_EQ(third.GetScheduleTask(ScheduleID::Basic_Chest)->remainSeconds(), 3 * 3'600.0);
    EXPECT_DOUBLE_EQ(third.GetScheduleTask(ScheduleID::PlayCard)->remainSeconds(), 1'800);
    const auto saved = DataPersistent::ReadDataExist<ScheduleTaskList>("TimeSchedulePath", true);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->size(), 2u);
}

// A damaged file must not stop the start of the game: Init falls back to what a first run would
// create and puts readable files in place of the damaged ones.
TEST_F(TimeScheduleTest, UnreadableFilesGiveAFreshScheduleThatIsSaved) {
    for (const char* name : {"TimeSchedulePath", "TimeScheduleClock"}) {
        // The stream is local to the loop body, so each file is flushed and closed before Init
        // reads it.
        std::ofstream out(SaveFile(name), std::ios::binary);
        out << "\x01\x02 not a save file \xff";
    }
    TimeSchedule& schedule = MakeSchedule();
    schedule.scheduleDatas = {Timer(ScheduleID::UserPlayDay, "1:0:0:0", 1, true)};
    schedule.scheduleDatasClock = {ScheduleDataClock{ScheduleID::ResetAdsHighBonus, false, {DayOfWeek::Monday}}};
    schedule.Init();
    EXPECT_EQ(schedule.scheduleTasks.size(), 1u);
    EXPECT_TRUE(schedule.NextTimeResetClock.Contains(ScheduleID::ResetAdsHighBonus));
    EXPECT_EQ(DataPersistent::ReadDataExist<ScheduleTaskList>("TimeSchedulePath", true), schedule.scheduleTasks);
    EXPECT_EQ(DataPersistent::ReadDataExist<ScheduleClock>("TimeScheduleClock", true), schedule.NextTimeResetClock);
}

TEST_F(TimeScheduleTest, ClearDeletesOnlyTheTimerFile) {
    TimeSchedule& schedule = MakeSchedule();
    schedule.scheduleDatas = {Timer(ScheduleID::UserPlayDay, "1:0:0:0", 1, true)};
    schedule.scheduleDatasClock = {ScheduleDataClock{ScheduleID::ResetAdsHighBonus, true, {}, 1}};
    schedule.Init();
    // Without this check the test could pass with no timer file ever written; Clear must be what
    // removes it.
    ASSERT_TRUE(fs::exists(SaveFile("TimeSchedulePath")));
    schedule.Clear();
    EXPECT_FALSE(fs::exists(SaveFile("TimeSchedulePath")));
    EXPECT_TRUE(fs::exists(SaveFile("TimeScheduleClock")));
    EXPECT_EQ(schedule.scheduleTasks.size(), 1u) << "what is in memory stays";
}

TEST_F(TimeScheduleTest, BackupAndRestoreCarryBothRecordsThroughTheCloudStore) {
    testing_support::TempDir cloud;
    LocalFolderCloudStore store(cloud.path(), "player-1");
    eng::Clock::Set(Local(2026, 12, 23, 12, 0, 0));
    TimeSchedule& schedule = MakeSchedule();
    schedule.scheduleDatas = {Timer(ScheduleID::Basic_Chest, "0:4:0:0")};
    schedule.scheduleDatasClock = {ScheduleDataClock{ScheduleID::ResetAdsHighBonus, true, {}, 1}};
    schedule.Init();
    // These copies are taken before the restore that finds nothing. The backup comes after it, so
    // the final comparison also shows that the failed restore left both tables alone.
    const ScheduleTaskList tasks = schedule.scheduleTasks;
    const ScheduleClock clocks = schedule.NextTimeResetClock;

    // An empty optional stands for a callback that has not run, so the checks tell "answered
    // false" from "did not answer". They also need the answer to arrive before the call returns.
    std::optional<bool> restored;
    schedule.RestoreFromServer(store, [&](bool ok) { restored = ok; });
    EXPECT_EQ(restored, false) << "nothing backed up yet";

    std::optional<bool> backedUp;
    schedule.BackupToSever(store, [&](bool ok) { backedUp = ok; });
    EXPECT_EQ(backedUp, true);

    eng::Clock::Advance(2h);
    // Both tables now differ from the backup, and Start has written the changed timer to disk as
    // well, so the restore has to repair memory and file.
    schedule.GetScheduleTask(ScheduleID::Basic_Chest)->Start();
    schedule.NextTimeResetClock.Set(ScheduleID::ResetAdsHighBonus, DateTime{});
    // The flag still holds false from the first attempt, so true can come only from this call.
    schedule.RestoreFromServer(store, [&](bool ok) { restored = ok; });
    EXPECT_EQ(restored, true);
    EXPECT_EQ(schedule.scheduleTasks, tasks);
    EXPECT_EQ(schedule.NextTimeResetClock, clocks);
    EXPECT_EQ(DataPersistent::ReadDataExist<ScheduleTaskList>("TimeSchedulePath", true), tasks) << "and saved";
}

// Clocks fire during frames, so these tests move the pinned clock first and then call Step to let
// the schedule notice it. The effect watched is the HighAdsBonus item in the inventory.
class ResetClockTest : public ScheduleWorld {
protected:
    // A data object with an inventory, as the item code finds it through UserData.
    ItemManager& MakeInventory() {
        eng::GameObject& go = world().CreateGameObject("UserData");
        ItemManager& items = go.AddComponent<ItemManager>();
        go.AddComponent<UserData>().itemManager = eng::Ref<ItemManager>(&items);
        return items;
    }
    // The false selects a clock that follows listed weekdays. With true, the numbers after the day
    // list give a span in days, hours and minutes instead.
    static ScheduleDataClock Weekly(ScheduleID id, std::vector<DayOfWeek> days) {
        return ScheduleDataClock{id, false, std::move(days)};
    }
    // Weekly due times are kept as local ticks with kind 2, so expected values are built in the
    // same form.
    static DateTime LocalMoment(eng::Clock::TimePoint t) { return DateTime::FromTicks(ScheduleCalendar::LocalTicks(t), 2); }
};

TEST_F(ResetClockTest, HighAdsBonusIsSetToFiveAtEveryLocalMidnight) {
    UseZone(kEastZone);  // at 03:00 local it is still yesterday in UTC
    eng::Clock::Set(Local(2026, 12, 23, 3, 0, 0));
    ItemManager& items = MakeInventory();
    // Starting from 0 means that a later 5 must have come from the clock.
    items.SetItem(ItemID::HighAdsBonus, 0);
    TimeSchedule& schedule = MakeSchedule();
    // With all seven days listed, the next listed day is always tomorrow, which turns the weekly
    // clock into a daily one.
    schedule.scheduleDatasClock = {Weekly(ScheduleID::ResetAdsHighBonus,
                                          {DayOfWeek::Sunday, DayOfWeek::Monday, DayOfWeek::Tuesday, DayOfWeek::Wednesday,
                                           DayOfWeek::Thursday, DayOfWeek::Friday, DayOfWeek::Saturday})};
    schedule.Init();

    Step();  // a fresh install: the clock was due at today's midnight
    EXPECT_EQ(items.Item(ItemID::HighAdsBonus), 5);
    EXPECT_EQ(TimeSchedule::GetScheduleClock(ScheduleID::ResetAdsHighBonus), LocalMoment(Local(2026, 12, 24)));
    EXPECT_EQ(DataPersistent::ReadDataExist<ScheduleClock>("TimeScheduleClock", true), schedule.NextTimeResetClock);

    items.SetItem(ItemID::HighAdsBonus, 1);
    eng::Clock::Set(Local(2026, 12, 23, 23, 59, 59));
    Step(3);
    EXPECT_EQ(items.Item(ItemID::HighAdsBonus), 1) << "not due before midnight";

    eng::Clock::Advance(1s);
    // A value above 5 shows that firing assigns the amount; adding to it or only topping it up
    // would leave more than 5.
    items.SetItem(ItemID::HighAdsBonus, 9);
    Step();
    EXPECT_EQ(items.Item(ItemID::HighAdsBonus), 5) << "set to 5 whatever it was";
    EXPECT_EQ(TimeSchedule::GetScheduleClock(ScheduleID::ResetAdsHighBonus), LocalMoment(Local(2026, 12, 25)));
    const auto saved = DataPersistent::ReadDataExist<ScheduleClock>("TimeScheduleClock", true);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(*saved->Find(ScheduleID::ResetAdsHighBonus), LocalMoment(Local(2026, 12, 25)));
}

TEST_F(ResetClockTest, FramesBeforeTheLoadNeitherFireClocksNorOverwriteTheSavedTimers) {
    eng::Clock::Set(Local(2026, 12, 23, 10, 0, 0));
    ScheduleTaskList saved;
    ScheduleTask running{ScheduleID::UserPlayDay};
    running.Restart();
    saved.Add(running);
    // The file is written directly, so there is something to lose if the schedule saves before it
    // has loaded.
    DataPersistent::SaveData("TimeSchedulePath", saved, true);
    ItemManager& items = MakeInventory();
    items.SetItem(ItemID::HighAdsBonus, 0);

    TimeSchedule& schedule = MakeSchedule();
    schedule.scheduleDatasClock = {Weekly(ScheduleID::ResetAdsHighBonus, {DayOfWeek::Wednesday})};
    Step(3);  // frames that run before the player data is loaded
    // Before Init the task list in memory is empty. Save must write nothing in that state, or the
    // empty list would replace the player's running timers.
    schedule.Save();
    EXPECT_EQ(items.Item(ItemID::HighAdsBonus), 0) << "no clock fires against an empty table";
    EXPECT_EQ(DataPersistent::ReadDataExist<ScheduleTaskList>("TimeSchedulePath", true), saved);
    EXPECT_FALSE(fs::exists(SaveFile("TimeScheduleClock")));

    // No timer is defined here, so the task found after Init can only come from the saved file.
    schedule.Init();
    Step();
    EXPECT_EQ(schedule.GetScheduleTask(ScheduleID::UserPlayDay)->startTime, running.startTime) << "the saved start is kept";
    EXPECT_EQ(items.Item(ItemID::HighAdsBonus), 5) << "once loaded, a due clock fires";
}

// There is no UserData object here, so the reset has nothing to act on. The due time must still
// move from today's midnight to Thursday's, and the absence is not logged as an error.
TEST_F(ResetClockTest, ClockWithoutInventoryStillMovesOn) {
    eng::Clock::Set(Local(2026, 12, 23, 10, 0, 0));
    TimeSchedule& schedule = MakeSchedule();
    schedule.scheduleDatasClock = {Weekly(ScheduleID::ResetAdsHighBonus, {DayOfWeek::Thursday})};
    schedule.Init();
    Step();
    EXPECT_EQ(TimeSchedule::GetScheduleClock(ScheduleID::ResetAdsHighBonus), LocalMoment(Local(2026, 12, 24)));
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
}

TEST_F(ResetClockTest, WeeklyClockIsNextDueAtMidnightOfTheNextListedDay) {
    // 23 December 2026 is a Wednesday.
    struct Case {
        ScheduleID id;
        std::vector<DayOfWeek> days;
        int dueDay;  // of December (or 30 + day of January)
    };
    // The nearest listed day wins whatever the order of the list: {Saturday, Friday} gives Friday
    // the 25th. Today does not count as the next day, so Wednesday gives 23 + 7 = 30.
    const std::vector<Case> cases = {
        {ScheduleID::Daily_Mission, {DayOfWeek::Thursday}, 24},
        {ScheduleID::Weekly_Mission, {DayOfWeek::Monday}, 28},       // passed this week: next week's
        {ScheduleID::Weekly_Mission_Daily, {DayOfWeek::Wednesday}, 30},  // today: a week on
        {ScheduleID::EventTechFarm, {DayOfWeek::Saturday, DayOfWeek::Friday}, 25},
        {ScheduleID::EventDailyQuest, {DayOfWeek::Sunday, DayOfWeek::Tuesday}, 27},
        {ScheduleID::EventQuestJunior, {}, 24},  // nothing listed: the next midnight
    };
    // 21:00 here is 02:00 UTC on Thursday. Working from the UTC weekday would treat Thursday as
    // today and put that clock on the 31st instead of the 24th.
    UseZone(kWestZone);  // late on Wednesday local, already Thursday in UTC
    eng::Clock::Set(Local(2026, 12, 23, 21, 0, 0));
    TimeSchedule& schedule = MakeSchedule();
    // The table holds one due time per kind, so each case needs its own id to share the schedule.
    // All of them start due at today's midnight and fire in the single Step below.
    for (const Case& c : cases) schedule.scheduleDatasClock.push_back(Weekly(c.id, c.days));
    schedule.Init();
    Step();
    for (const Case& c : cases)
        EXPECT_EQ(TimeSchedule::GetScheduleClock(c.id), LocalMoment(Local(2026, 12, c.dueDay))) << static_cast<int>(c.id);
}

// The span of 1 day, 2 hours and 30 minutes counts from the moment of firing, not from the
// midnight the clock was due: fired at 10:00 on the 23rd, it is next due at 12:30 on the 24th.
TEST_F(ResetClockTest, SpanClockIsNextDueItsSpanAfterItFired) {
    eng::Clock::Set(Local(2026, 12, 23, 10, 0, 0));
    ItemManager& items = MakeInventory();
    TimeSchedule& schedule = MakeSchedule();
    schedule.scheduleDatasClock = {ScheduleDataClock{ScheduleID::ResetAdsHighBonus, true, {}, 1, 2, 30}};
    schedule.Init();
    Step();
    const DateTime next = TimeSchedule::GetScheduleClock(ScheduleID::ResetAdsHighBonus);
    EXPECT_EQ(next.KindBits(), 1) << "a UTC instant";
    EXPECT_EQ(next.Ticks(), ScheduleCalendar::UtcTicks(eng::Clock::Now() + 26h + 30min));

    items.SetItem(ItemID::HighAdsBonus, 0);
    // One minute short of the 26 hours 30 minutes nothing may fire; the minute after lands exactly
    // on the due time, which already counts as due.
    eng::Clock::Advance(26h + 29min);
    Step();
    EXPECT_EQ(items.Item(ItemID::HighAdsBonus), 0);
    eng::Clock::Advance(1min);
    Step();
    EXPECT_EQ(items.Item(ItemID::HighAdsBonus), 5);
}

// A next due time of now plus nothing would be due again at once, and the item would be reset on
// each frame. The clock may fire once, after which further frames must leave the item alone and a
// warning names the missing span.
TEST_F(ResetClockTest, ZeroSpanClockDoesNotFireEveryFrame) {
    eng::Clock::Set(Local(2026, 12, 23, 10, 0, 0));
    ItemManager& items = MakeInventory();
    TimeSchedule& schedule = MakeSchedule();
    schedule.scheduleDatasClock = {ScheduleDataClock{ScheduleID::ResetAdsHighBonus, true, {}, 0, 0, 0}};
    schedule.Init();
    Step();
    EXPECT_EQ(items.Item(ItemID::HighAdsBonus), 5);
    items.SetItem(ItemID::HighAdsBonus, 0);
    Step(5);
    EXPECT_EQ(items.Item(ItemID::HighAdsBonus), 0);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "has no time span"));
}

}  // namespace
}  // namespace game::test

#pragma once
// A world with a time schedule on it, a save folder, a pinned clock and a fixed time zone, for the
// timer and clock tests.

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/data/DataPersistent.h"
#include "game/data/TimeSchedule.h"
#include "tests/support/TestWorld.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace game::test {

class ScheduleWorld : public testing_support::TestWorld {
protected:
    // POSIX zone strings need no zone database: "ICT-7" is seven hours east of UTC.
    static constexpr const char* kEastZone = "ICT-7";
    static constexpr const char* kWestZone = "EST+5";

    void SetUp() override {
        TestWorld::SetUp();
        if (const char* tz = std::getenv("TZ")) previousZone = tz;
        UseZone("UTC0");
        previousFolder = DataPersistent::PersistentDataPath();
        DataPersistent::SetPersistentDataPath(dataDir().string());
    }
    void TearDown() override {
        DataPersistent::SetPersistentDataPath(previousFolder);
        if (previousZone) {
            setenv("TZ", previousZone->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
        TestWorld::TearDown();
    }

    static void UseZone(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }
    // The instant at which the local wall clock reads this.
    static eng::Clock::TimePoint Local(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
        std::tm parts{};
        parts.tm_year = year - 1900;
        parts.tm_mon = month - 1;
        parts.tm_mday = day;
        parts.tm_hour = hour;
        parts.tm_min = minute;
        parts.tm_sec = second;
        parts.tm_isdst = -1;
        return std::chrono::system_clock::from_time_t(std::mktime(&parts));
    }

    // A schedule object; Init is left to the test so the definitions can be set first.
    TimeSchedule& MakeSchedule(const std::string& name = "TimeSchedule") {
        return world().CreateGameObject(name).AddComponent<TimeSchedule>();
    }
    static ScheduleData Timer(ScheduleID id, std::string period, int steps = 1, bool dayTimer = false) {
        ScheduleData d;
        d.id = id;
        d.strPeriod = std::move(period);
        d.timeUpCount = steps;
        d.isFinishWhenNewDay = dayTimer;
        return d;
    }
    [[nodiscard]] std::string SaveFile(const std::string& name) const { return (dataDir() / name).string(); }

private:
    std::optional<std::string> previousZone;
    std::string previousFolder;
};

}  // namespace game::test

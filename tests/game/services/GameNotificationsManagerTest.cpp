/*
 * Checks how a notification schedule is parsed from JSON and how the manager acts on it as frames
 * pass. The parser tests hand text or a file to NotificationSchedule and compare the entries or
 * the exact error. The manager tests build a GameNotificationsManager in a TestWorld with a
 * backend that writes ids into a vector of the fixture, then advance time with Seconds and send
 * pause or quit messages. The last tests set the session bus address in the environment and check
 * which backend is picked and when a bus counts as named.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/services/DesktopNotifications.h"
#include "game/services/GameNotificationsManager.h"
#include "game/services/LoggedNotifications.h"
#include "game/services/NotificationSchedule.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TestWorld.h"

namespace {

using game::GameNotification;
using game::GameNotificationsManager;
using game::NotificationSchedule;
using testing_support::ScopedEnv;

constexpr const char* kFile = "notifications/test.json";

// Remembers the ids it was handed, in order.
class RecordingBackend : public game::INotificationBackend {
public:
    // Holds a reference, so the vector must outlive the backend. The manager takes ownership of
    // the backend, and the test reads the ids from its own vector.
    explicit RecordingBackend(std::vector<std::string>& posted) : ids(posted) {}
    void Post(const GameNotification& notification) override { ids.push_back(notification.id); }

private:
    std::vector<std::string>& ids;
};

// A refused text fails the test with the parser's message but does not stop it: ASSERT cannot be
// used in a function that returns a value, so an empty schedule is handed back instead.
NotificationSchedule Parsed(const std::string& text) {
    std::string error;
    std::optional<NotificationSchedule> schedule = NotificationSchedule::Parse(text, kFile, error);
    EXPECT_TRUE(schedule) << error;
    return schedule.value_or(NotificationSchedule{});
}

// Two reminders while playing (at 1 s and 3 s) and two for when the player leaves (at 2 s, 5 s).
const char* const kTwoOfEach = R"({"notifications": [
    {"id": "late", "title": "T", "body": "", "delay": 3, "when": "AfterStart"},
    {"id": "away_soon", "title": "T", "body": "B", "delay": 2, "when": "OnLeave"},
    {"id": "early", "title": "T", "body": "B", "delay": 1, "when": "AfterStart"},
    {"id": "away_long", "title": "Come back", "body": "B", "delay": 5, "when": "OnLeave"}]})";

TEST(NotificationSchedule, TheAuthoredScheduleLoadsWithRemindersOfBothKinds) {
    std::string error;
    // The first argument is the path to read on disk, the second is the name that messages use for
    // the file.
    const auto schedule = NotificationSchedule::Load(std::string(PRANKSTER_ASSETS_DIR) + "/" +
                                                         GameNotificationsManager::kSchedulePath,
                                                     GameNotificationsManager::kSchedulePath, error);
    ASSERT_TRUE(schedule) << error;
    bool whilePlaying = false, whenAway = false;
    for (const GameNotification& entry : schedule->entries()) {
        EXPECT_FALSE(entry.title.empty()) << entry.id;
        EXPECT_GT(entry.delay, 0.0) << entry.id;
        // The flags gather over the whole list, so the order and number of entries in the assets
        // may change as long as both kinds remain.
        whilePlaying |= entry.when == GameNotification::When::AfterStart;
        whenAway |= entry.when == GameNotification::When::OnLeave;
    }
    EXPECT_TRUE(whilePlaying);
    EXPECT_TRUE(whenAway);
}

TEST(NotificationSchedule, EntriesKeepTheirFieldsAndOrder) {
    const NotificationSchedule schedule = Parsed(kTwoOfEach);
    ASSERT_EQ(schedule.entries().size(), 4u);
    const GameNotification& last = schedule.entries()[3];
    EXPECT_EQ(last.id, "away_long");
    EXPECT_EQ(last.title, "Come back");
    EXPECT_EQ(last.body, "B");
    EXPECT_DOUBLE_EQ(last.delay, 5.0);
    EXPECT_EQ(last.when, GameNotification::When::OnLeave);
    // Entry 0 is "late" with a delay of 3, ahead of "early" with 1, so parsing does not sort by
    // delay. Its empty body is accepted, while an empty title is refused further down.
    EXPECT_EQ(schedule.entries()[0].body, "");
}

struct BadFile {
    const char* what;
    std::string text;
    std::string reason;  // the whole message after the file name
};

// The caller supplies the braces of an entry. That lets One("3") make an entry that is no object,
// and two brace groups joined by a comma make a list of two.
std::string One(const std::string& fields) { return R"({"notifications": [)" + fields + "]}"; }
// Has no braces, so a case can add another key inside the entry or use the same entry twice.
const std::string kGood = R"("id": "a", "title": "T", "body": "B", "delay": 1, "when": "OnLeave")";

TEST(NotificationSchedule, BadFilesAreRefusedNamingFileAndField) {
    // Entry numbers in the reasons count from 0. The repeated id is therefore reported at
    // /notifications/1, the second entry, and not at the one that used the id first.
    const std::vector<BadFile> cases = {
        {"not JSON", "{\"notifications\": [", "not valid JSON"},
        {"not an object", "[]", "/: must be an object"},
        {"unknown top key", R"({"notifications": [], "extra": 1})", "/extra: unknown key"},
        {"no list", "{}", "/notifications: missing"},
        {"list of the wrong type", R"({"notifications": {}})", "/notifications: must be a list"},
        {"entry not an object", One("3"), "/notifications/0: must be an object"},
        {"unknown entry key", One("{" + kGood + R"(, "sound": "x"})"), "/notifications/0/sound: unknown key"},
        {"missing id", One(R"({"title": "T", "body": "B", "delay": 1, "when": "OnLeave"})"),
         "/notifications/0/id: missing"},
        {"empty title", One(R"({"id": "a", "title": "", "body": "B", "delay": 1, "when": "OnLeave"})"),
         "/notifications/0/title: must not be empty"},
        {"body not a text", One(R"({"id": "a", "title": "T", "body": 4, "delay": 1, "when": "OnLeave"})"),
         "/notifications/0/body: must be a text"},
        {"delay as a text", One(R"({"id": "a", "title": "T", "body": "B", "delay": "1", "when": "OnLeave"})"),
         "/notifications/0/delay: must be a number of seconds"},
        {"negative delay", One(R"({"id": "a", "title": "T", "body": "B", "delay": -1, "when": "OnLeave"})"),
         "/notifications/0/delay: must be 0 seconds or more"},
        {"unknown when", One(R"({"id": "a", "title": "T", "body": "B", "delay": 1, "when": "Later"})"),
         "/notifications/0/when: \"Later\" is neither AfterStart nor OnLeave"},
        {"repeated id", One("{" + kGood + "}, {" + kGood + "}"), "/notifications/1/id: \"a\" is used twice"},
    };
    for (const BadFile& c : cases) {
        std::string error;
        EXPECT_FALSE(NotificationSchedule::Parse(c.text, kFile, error)) << c.what;
        // The whole message is compared, so a change of wording in the parser must be made here
        // too. For "{}" it is "notifications/test.json: /notifications: missing".
        EXPECT_EQ(error, std::string(kFile) + ": " + c.reason) << c.what;
    }
}

TEST(NotificationSchedule, AMissingFileIsRefusedByName) {
    std::string error;
    // The path and the name differ on purpose: the message must carry the name, not the path that
    // was tried.
    EXPECT_FALSE(NotificationSchedule::Load("/nonexistent/schedule.json", kFile, error));
    EXPECT_EQ(error, std::string(kFile) + ": cannot be read");
}

class GameNotificationsManagerTest : public testing_support::TestWorld {
protected:
    // The schedule is optional because a refused file yields none, and the manager still has to
    // initialise then. The component belongs to the world, so the returned reference must not be
    // used after the world is gone.
    GameNotificationsManager& Manager(std::optional<NotificationSchedule> schedule) {
        auto& manager = world().CreateGameObject("Notifications").AddComponent<GameNotificationsManager>();
        manager.Init(std::make_unique<RecordingBackend>(posted), std::move(schedule));
        return manager;
    }
    // Runs whole seconds of frames at 10 frames a second.
    void Seconds(double seconds) { Step(static_cast<int>(seconds * 10.0 + 0.5), 0.1f); }

    // The backend appends to this, so ids pile up over a test until it clears them.
    std::vector<std::string> posted;
};

TEST_F(GameNotificationsManagerTest, RemindersWhilePlayingArePostedOnceEachWhenDue) {
    Manager(Parsed(kTwoOfEach));
    struct Check {
        double after;  // seconds run in total
        std::vector<std::string> posted;
    };
    // The times lie on either side of the due times 1 s and 3 s. The last one, 30 s, shows that
    // nothing is posted twice and that the OnLeave entries, due after 2 s and 5 s, stay out while
    // no pause is sent.
    const std::vector<Check> checks = {
        {0.5, {}},
        {1.5, {"early"}},
        {2.9, {"early"}},
        {3.5, {"early", "late"}},
        {30.0, {"early", "late"}},
    };
    double ran = 0.0;
    for (const Check& check : checks) {
        // Runs just the difference, as the times are totals: 5 frames for the first check, then 10
        // more to reach 1.5 s.
        Seconds(check.after - ran);
        ran = check.after;
        EXPECT_EQ(posted, check.posted) << "after " << check.after << " s";
    }
}

TEST_F(GameNotificationsManagerTest, LeavingCountsTheComeBackRemindersAndComingBackCancelsThem) {
    GameNotificationsManager& manager = Manager(Parsed(R"({"notifications": [
        {"id": "away_soon", "title": "T", "body": "B", "delay": 2, "when": "OnLeave"},
        {"id": "away_long", "title": "T", "body": "B", "delay": 5, "when": "OnLeave"}]})"));
    // Longer than both delays, so a clock that started at Init instead of at the pause would show
    // up here.
    Seconds(10);
    EXPECT_TRUE(posted.empty()) << "nothing is due while the player is here";

    world().SendApplicationPause(true);
    // Three seconds fall between the delays of 2 s and 5 s, so one reminder is due and the other
    // is still waiting.
    Seconds(3);
    EXPECT_EQ(posted, (std::vector<std::string>{"away_soon"}));
    world().SendApplicationPause(false);
    // With the 3 s already spent away this makes 13 s, well past the 5 s of away_long, so it would
    // appear if coming back had not cancelled it.
    Seconds(10);
    EXPECT_EQ(posted, (std::vector<std::string>{"away_soon"})) << "back before the long one was due";

    // A second absence starts both clocks again.
    posted.clear();
    world().SendApplicationPause(true);
    // Six seconds cover both delays. That away_soon is posted again shows that "once" holds for
    // one absence, not for the whole run.
    Seconds(6);
    EXPECT_EQ(posted, (std::vector<std::string>{"away_soon", "away_long"}));
    EXPECT_TRUE(manager.Initialised());
}

TEST_F(GameNotificationsManagerTest, QuittingLogsWhatWouldBeScheduledAndPostsNothing) {
    Manager(Parsed(kTwoOfEach));
    // No frame is stepped, so the log lines must be written while the quit message is handled.
    // They give the delay from the schedule, and the AfterStart entries are left out.
    world().SendApplicationQuit();
    EXPECT_TRUE(posted.empty());
    EXPECT_TRUE(log.Contains("Local notification away_soon would be scheduled in 2 s"));
    EXPECT_TRUE(log.Contains("Local notification away_long would be scheduled in 5 s"));
    EXPECT_FALSE(log.Contains("Local notification early would be scheduled"));
}

TEST_F(GameNotificationsManagerTest, ARefusedScheduleSchedulesNothingAndTheLogSaysWhy) {
    const testing_support::TempDir assets;
    std::filesystem::create_directories(assets.path() / "notifications");
    // An output stream does not create folders, hence the call before. The unnamed stream closes
    // at the end of the statement, so the text is on disk when LoadSchedule reads it.
    std::ofstream(assets.path() / GameNotificationsManager::kSchedulePath)
        << One(R"({"id": "a", "title": "T", "body": "B", "delay": 1, "when": "AfterStart", "sound": 1})");
    GameNotificationsManager& manager = Manager(GameNotificationsManager::LoadSchedule(assets.path()));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Local notifications: none scheduled, notifications/schedule.json: "
                                                   "/notifications/0/sound: unknown key"));
    // A pause, ten seconds and a quit would each give a kept entry the chance to be posted or
    // logged.
    world().SendApplicationPause(true);
    Seconds(10);
    world().SendApplicationQuit();
    EXPECT_TRUE(manager.Scheduled().empty());
    EXPECT_TRUE(posted.empty());
    EXPECT_FALSE(log.Contains("would be scheduled"));
}

TEST_F(GameNotificationsManagerTest, InitFromTheAssetsLoadsTheAuthoredScheduleOnTheLogInAWindowlessRun) {
    // A bus named by the session must still not be used by a windowless run.
    const ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS", "unix:path=/");
    auto& manager = world().CreateGameObject("Notifications").AddComponent<GameNotificationsManager>();
    // Without arguments the manager picks its backend and loads the schedule itself. The address
    // above names a path that exists, which SessionBusNamed accepts, so the log is chosen because
    // the run is windowless.
    manager.Init();
    EXPECT_TRUE(manager.Initialised());
    EXPECT_FALSE(manager.Scheduled().empty());
    EXPECT_TRUE(log.Contains("Local notifications: written to the log (a windowless run)"));
    EXPECT_FALSE(log.Contains(eng::LogLevel::Error, "Local notifications"));
}

TEST_F(GameNotificationsManagerTest, WithoutABusEachNotificationIsOneLogLine) {
    const GameNotification reminder{.id = "come_back", .title = "Home again", .body = "Set new traps"};
    const std::string line = "Local notification come_back: Home again - Set new traps";
    // A null address means that the variable is unset. The first three cases fall back to the log
    // for want of a bus, the last one because of the headless flag, since its path exists.
    const struct {
        const char* what;
        const char* address;
        bool headless;
    } cases[] = {
        {"no bus", nullptr, false},
        {"an empty address", "", false},
        {"a socket that is not there", "unix:path=/nonexistent/prankster-bus", false},
        {"a windowless run with a bus", "unix:path=/", true},
    };
    for (const auto& c : cases) {
        const ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS", c.address);
        // The same line is expected in each pass, so without clearing the second pass would count
        // 2.
        log.Clear();
        std::unique_ptr<game::INotificationBackend> backend = GameNotificationsManager::PickBackend(c.headless);
        // The cast gives null for another kind of backend, and ASSERT then ends the test before
        // anything is posted to a real desktop.
        ASSERT_NE(dynamic_cast<game::LoggedNotifications*>(backend.get()), nullptr) << c.what;
        backend->Post(reminder);
        int lines = 0;
        // Adds 1 for an entry whose whole text matches, so a line with anything before or after it
        // does not count.
        for (const eng::LogEntry& entry : log.Entries()) lines += entry.text == line;
        EXPECT_EQ(lines, 1) << c.what;
    }
}

TEST(DesktopNotifications, ASessionBusIsNamedOnlyWhenItsSocketExists) {
    // The root folder stands in for a socket because it exists on every POSIX system.
    // "unix:path=/,guid=0123" is named only if the part from the comma on is cut off before the
    // path is looked up. An abstract socket has no file, so it is accepted without such a check.
    const struct {
        const char* address;
        bool named;
    } cases[] = {
        {nullptr, false},
        {"", false},
        {"unix:path=/nonexistent/bus", false},
        {"unix:path=/nonexistent/bus,guid=0123", false},
        {"unix:path=/,guid=0123", true},
        {"unix:abstract=/tmp/dbus-x", true},
    };
    for (const auto& c : cases) {
        const ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS", c.address);
        std::string whyNot;
        EXPECT_EQ(game::DesktopNotifications::SessionBusNamed(whyNot), c.named) << (c.address ? c.address : "unset");
        // The reason must be empty exactly when a bus is named, so a refusal without an
        // explanation fails too.
        EXPECT_EQ(whyNot.empty(), c.named) << whyNot;
    }
}

}  // namespace

/*
 * Follows analytics events from FirebaseManager's calls into its queue on disk and from there to a
 * collector. A manager must be configured before its first frame, since that frame opens the queue
 * and earlier events are lost. Most tests read the queue back and compare names and parameters.
 * The last two let the uploader send batches to a server on this machine and check that events
 * arrive once, or stay queued after a failure. A preference that marks the first run as over
 * decides whether extra "s0_" copies are sent.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/HttpClient.h"
#include "engine/platform/Preferences.h"
#include "game/data/ItemManager.h"
#include "game/services/FirebaseManager.h"
#include "tests/engine/platform/LocalHttpServer.h"
#include "tests/game/services/LocalServices.h"
#include "tests/support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using game::FirebaseManager;
using Params = FirebaseManager::Parameters;

// Holds just the parts of an event that the tests compare, leaving out its id.
struct Sent {
    std::string name;
    Params parameters;
    friend bool operator==(const Sent&, const Sent&) = default;
};

// Lets googletest print readable events when a comparison fails, for example
// play_level{level=12;}.
std::ostream& operator<<(std::ostream& out, const Sent& s) {
    out << s.name << "{";
    for (const auto& [k, v] : s.parameters) out << k << "=" << v << ";";
    return out << "}";
}

class FirebaseManagerTest : public testing_support::TestWorld {
protected:
    void TearDown() override {
        eng::HttpClient::CancelAll();
        TestWorld::TearDown();
    }
    // A manager that has run its first frame, so its queue is open.
    FirebaseManager& Manager(const game::ServicesConfig& config = {}) {
        auto& manager = world().CreateGameObject("Analytics").AddComponent<FirebaseManager>();
        // Must come before the step, because the first frame opens the queue in this folder. The
        // default config names no collector, so events simply stay in the queue.
        manager.Configure(config, dataDir());
        Step();
        return manager;
    }
    static std::vector<Sent> Queued(FirebaseManager& manager) {
        std::vector<Sent> sent;
        // Gives the oldest events first, at most 1000. The queue is used without a null check, so
        // call this only on a manager whose queue has opened.
        for (const game::AnalyticsEvent& e : manager.queue()->Oldest(1000)) sent.push_back({e.name, e.parameters});
        return sent;
    }
    // Call before Manager(). Otherwise the run counts as the first one and the queue also holds
    // "s0_" copies.
    static void EndFirstRun() {
        eng::Preferences::Shared().SetInt(FirebaseManager::kFirstSessionKey, 1);
    }
    // Steps frames until `done`; the bound only guards a bug.
    void StepUntil(const std::function<bool()>& done) {
        // Each step is 0.05 seconds of game time, so the limit is 1500 seconds, enough for waits
        // that depend on game time.
        for (int i = 0; i < 30000 && !done(); ++i) Step(1, 0.05f);
    }
};

TEST_F(FirebaseManagerTest, EachOperationSendsItsEventWithItsParameterTexts) {
    EndFirstRun();
    FirebaseManager& m = Manager();
    ASSERT_TRUE(m.firebaseInitialized());
    using game::AdLocation;
    using game::ItemID;
    using game::ItemLocation;
    // Level 4 becomes "04" and 12.6 seconds become "13", while the empty rage is left out of the
    // event. The cases keep pointers to win and loss, so both must live as long as the cases do.
    const FirebaseManager::WinrateParams win{.level = 4, .isWin = true, .firstWinCount = 1, .revive_total = 0,
                                             .duration = 12.6, .rage = ""};
    const FirebaseManager::WinrateParams loss{.level = 17, .isWin = false, .rage = "Angry"};
    struct Case {
        const char* what;
        std::function<void()> act;
        std::vector<Sent> expected;
    };
    // One manager runs all the cases in turn. An empty expected list means the call must send
    // nothing. The last case does not call the manager at all: it raises ItemManager's static
    // event, which shows that the manager has subscribed to it. The win, loss and play_level
    // events pad the level to two digits, while the tool, trap and currency events do not.
    const std::vector<Case> cases = {
        {"a low level also has its own event", [&] { m.play_level(3); },
         {{"play_level_03", {}}, {"play_level", {{"level", "03"}}}}},
        {"a level above 9 has only the shared one", [&] { m.play_level(12); }, {{"play_level", {{"level", "12"}}}}},
        {"a win", [&] { m.winrate(&win); },
         {{"win_level", {{"level", "04"}, {"firstWinCount", "01"}, {"revive_total", "00"}, {"duration", "13"}}}}},
        {"a loss", [&] { m.winrate(&loss); }, {{"lose_level", {{"level", "17"}, {"rage", "Angry"}}}}},
        {"no record", [&] { m.winrate(nullptr); }, {}},
        {"an empty trap id", [&] { m.TrapLose(""); }, {}},
        {"a trap id", [&] { m.TrapLose("GheTua"); }, {{"trap_lose", {{"trap_id", "GheTua"}}}}},
        {"an interstitial's road",
         [&] {
             // Six calls leave nine events, because some send two. ShowInter, for one, queues
             // af_inters_api_called and then show_inter.
             m.UserAttemptRequestInter();
             m.RequestLoadInter();
             m.OnInterstitialLoadedEvent();
             m.ShowInter();
             m.AdInterDisplayed();
             m.CloseInter();
         },
         {{"af_inters_ad_eligible", {}}, {"show_inter_attempt", {}}, {"request_inter", {}}, {"load_inter_success", {}},
          {"af_inters_api_called", {}}, {"show_inter", {}}, {"af_inters_ad_displayed", {}}, {"show_inter_success", {}},
          {"close_inter", {}}}},
        {"a rewarded video's road",
         [&] {
             // The 3 given to LoadVideoFail does not appear in its event, which has no parameters.
             m.ShowVideo(AdLocation::TrapVideo);
             m.LoadVideoFail(3);
             m.ShowVideoFail();
             m.VideoRewardSuccess(AdLocation::GameWin);
         },
         {{"user_attempt_show_rv", {{"location", "TrapVideo"}}}, {"load_rv_fail", {}}, {"sdk_attempt_show_rv", {}},
          {"sdk_rv_success", {{"location", "GameWin"}}}}},
        {"the legacy video path", [&] { m.videoAds("shop"); }, {{"videoAds", {{"location", "shop"}, {"level", "0"}}}}},
        {"first tool and trap times are whole seconds",
         [&] {
             // Times are rounded, not cut off: 3.4 gives "3", 9.5 gives "10" and 7.49 gives "7".
             m.PlayerPickFirstTool(5, 3.4);
             m.PlayerSetFirstTrap(5, 9.5);
             m.TriggerTrap(5, "Toilet", 7.49);
         },
         {{"pick_first_tool", {{"level", "5"}, {"time", "3"}}},
          {"set_first_trap", {{"level", "5"}, {"time", "10"}}},
          {"trigger_trap", {{"trap_id", "Toilet"}, {"time", "7"}}}}},
        {"a coin change of 0 counts as spending", [&] { m.OnChangeItemAmount(ItemID::Coin, 0, ItemLocation::WinGame); },
         {{"spend_virtual_currency",
           {{"virtual_currency_name", "Coin"}, {"value", "0"}, {"location", "WinGame"}, {"level", "0"}}}}},
        {"gems earned", [&] { m.OnChangeItemAmount(ItemID::Gem, 25, ItemLocation::PopupSkin); },
         {{"earn_virtual_currency",
           {{"virtual_currency_name", "Gem"}, {"value", "25"}, {"location", "PopupSkin"}, {"level", "0"}}}}},
        {"other items are no currency", [&] { m.OnChangeItemAmount(ItemID::KeoDinh, 5, ItemLocation::WinGame); }, {}},
        {"the inventory's notification reaches the listener",
         [&] { game::ItemManager::OnChangeItemAmount.Invoke(ItemID::Coin, -40, ItemLocation::PopupBooster); },
         {{"spend_virtual_currency",
           {{"virtual_currency_name", "Coin"}, {"value", "-40"}, {"location", "PopupBooster"}, {"level", "0"}}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the start-up events and those of the case before, so that each list is compared
        // whole.
        m.queue()->Clear();
        c.act();
        EXPECT_EQ(Queued(m), c.expected);
    }
}

TEST_F(FirebaseManagerTest, AFirstRunCopiesTheFirstOfEachNameUntilTheApplicationQuits) {
    // EndFirstRun is left out on purpose, so this manager counts as the first run.
    FirebaseManager& first = Manager();
    first.queue()->Clear();
    first.ShowInter();
    first.ShowInter();
    first.play_level(12);
    // The second show_inter has no copy, because its name was copied already. A copy follows its
    // original directly and keeps the parameters, as s0_play_level does with level 12.
    // af_inters_api_called gets no copy even the first time.
    const std::vector<Sent> expected = {{"af_inters_api_called", {}}, {"show_inter", {}},
                                        {"s0_show_inter", {}},        {"af_inters_api_called", {}},
                                        {"show_inter", {}},           {"play_level", {{"level", "12"}}},
                                        {"s0_play_level", {{"level", "12"}}}};
    EXPECT_EQ(Queued(first), expected);
    EXPECT_TRUE(log.Contains("first_session: show_inter"));

    // Quitting is what ends the first run, so it is called before the manager is destroyed. The
    // later manager then sends no copies, although show_inter is its first event.
    first.OnApplicationQuit();
    world().Destroy(first.gameObject());
    Step();
    FirebaseManager& later = Manager();
    later.queue()->Clear();
    later.ShowInter();
    EXPECT_EQ(Queued(later), (std::vector<Sent>{{"af_inters_api_called", {}}, {"show_inter", {}}}));
}

TEST_F(FirebaseManagerTest, EventsBeforeStartUpAreDroppedAndAnUnopenableQueueLeavesAnalyticsOff) {
    auto& early = world().CreateGameObject("Analytics").AddComponent<FirebaseManager>();
    early.Configure({}, dataDir());
    // Logged after Configure but before the first frame, when there is no queue yet. The event is
    // dropped, not held back until the queue opens.
    early.LogEvent("too_early");
    Step();
    ASSERT_TRUE(early.firebaseInitialized());
    // Searches by name, since starting up queues events of its own.
    for (const Sent& s : Queued(early)) EXPECT_NE(s.name, "too_early");

    // A folder where the queue's file should be: the queue cannot open, nothing crashes.
    testing_support::TempDir other;
    fs::create_directories(other.path() / game::AnalyticsQueue::kFileName);
    auto& broken = world().CreateGameObject("Broken").AddComponent<FirebaseManager>();
    broken.Configure({}, other.path());
    Step();
    EXPECT_FALSE(broken.firebaseInitialized());
    EXPECT_EQ(broken.queue(), nullptr);
    EXPECT_TRUE(log.Contains("Could not resolve all Firebase dependencies"));
    // With no queue these calls have nowhere to write. There is nothing to assert; the test passes
    // if they return without a crash.
    broken.ShowInter();
    broken.OnChangeItemAmount(game::ItemID::Coin, 5, game::ItemLocation::WinGame);
}

TEST_F(FirebaseManagerTest, TheSwitchClearsTheQueueAndDropsEventsUntilItIsOnAgain) {
    EndFirstRun();
    FirebaseManager& m = Manager();
    m.ShowInter();
    // Makes sure there is something to clear, or the zero below would prove nothing.
    ASSERT_GT(m.queue()->Count(), 0);
    m.SetAnalyticsEnabled(false);
    EXPECT_EQ(m.queue()->Count(), 0);
    // Events sent while the switch is off are not saved for later: after switching on again, only
    // close_inter is in the queue.
    m.ShowInter();
    m.play_level(2);
    EXPECT_EQ(m.queue()->Count(), 0);
    m.SetAnalyticsEnabled(true);
    m.CloseInter();
    EXPECT_EQ(Queued(m), (std::vector<Sent>{{"close_inter", {}}}));
}

TEST_F(FirebaseManagerTest, QueuedEventsSurviveARestartAndReachTheCollectorOnce) {
    services_test::LocalServices services;
    ASSERT_TRUE(services.started);
    EndFirstRun();
    {
        // A run without a collector: the events wait in the data folder.
        FirebaseManager& offline = Manager();
        offline.play_level(12);
        offline.TrapLose("GheTua");
        // Destroyed without OnApplicationQuit, so the events must already be on disk by the time
        // the manager goes.
        world().Destroy(offline.gameObject());
        Step();
    }
    FirebaseManager& online = Manager(services.config);
    online.CloseInter();
    // An empty queue is not enough; the uploader must also be idle, so that no request is still
    // under way when the files are read.
    StepUntil([&] { return online.queue()->Count() == 0 && !online.uploader()->Busy(); });
    ASSERT_EQ(online.queue()->Count(), 0);
    // Another 20 seconds of game time, in which a batch sent a second time would turn up.
    Step(200, 0.1f);

    // Every event reached the collector exactly once, in the order it happened.
    std::map<std::int64_t, nlohmann::json> received;
    for (const auto& entry : fs::directory_iterator(services.ServedFile("analytics"))) {
        std::ifstream in(entry.path());
        const nlohmann::json batch = nlohmann::json::parse(in);
        for (const nlohmann::json& e : batch["events"])
            EXPECT_TRUE(received.emplace(e["id"].get<std::int64_t>(), e).second) << "sent twice: " << e.dump();
    }
    std::vector<std::string> names;
    for (const auto& [id, e] : received) names.push_back(e["name"].get<std::string>());
    // Each start queues its own login, so the name appears once for the offline run and once for
    // the online one.
    EXPECT_EQ(names, (std::vector<std::string>{"login", "play_level", "trap_lose", "login", "close_inter"}));
    // Must stop the test on a mismatch, because the next line steps to the third entry without
    // checking that it exists.
    ASSERT_EQ(received.size(), 5u);
    EXPECT_EQ(std::next(received.begin(), 2)->second["parameters"]["trap_id"], "GheTua");
    EXPECT_FALSE(log.Contains(services.config.analytics.password));
}

TEST_F(FirebaseManagerTest, AFailedUploadKeepsTheBatchAndWaitsBeforeTryingAgain) {
    services_test::LocalServices services;
    ASSERT_TRUE(services.started);
    // Answers with status 500, which stands for a collector that is reachable but failing.
    platform_test::LocalHttpServer failing(platform_test::LocalHttpServer::Response(500, "text/plain", "down"));
    game::ServicesConfig wrongPassword = services.config;
    wrongPassword.analytics.password = "not-the-password";
    game::ServicesConfig serverError;
    serverError.analytics.url = failing.Url("/analytics/");
    game::ServicesConfig stopped = services.config;
    stopped.analytics.url = "http://127.0.0.1:1/analytics/";
    for (const auto& [what, config] : {std::pair{"401", wrongPassword}, std::pair{"500", serverError},
                                       std::pair{"nobody listening", stopped}}) {
        SCOPED_TRACE(what);
        EndFirstRun();
        FirebaseManager& m = Manager(config);
        m.ShowInter();
        // Counted before the first upload ends. A failed upload must leave exactly this many
        // events behind.
        const auto queued = m.queue()->Count();
        StepUntil([&] { return m.uploader()->failures() > 0; });
        ASSERT_EQ(m.uploader()->failures(), 1);
        EXPECT_EQ(m.queue()->Count(), queued);
        // The next try waits for its back-off: a second of frames starts none.
        Step(20, 0.05f);
        EXPECT_FALSE(m.uploader()->Busy());
        EXPECT_EQ(m.uploader()->failures(), 1);
        // The next case opens the same data folder, so events left here would be counted as its
        // own.
        m.queue()->Clear();
        world().Destroy(m.gameObject());
        Step();
    }
    // None of the three cases may have stored a batch at the working collector, including the one
    // with the wrong password.
    EXPECT_TRUE(fs::is_empty(services.ServedFile("analytics")));
}

}  // namespace

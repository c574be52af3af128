/*
 * Checks where FirebaseRemote takes its values from: built-in defaults, a cache file left by an
 * earlier fetch, or a server's JSON answer. Each test builds the object with an endpoint and a
 * cache path, fetches, and reads the getters. FetchDone says that a fetch has ended, well or
 * badly, while IsInit says that real values were loaded. No game world runs here, so finished
 * requests are delivered by hand.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/platform/HttpClient.h"
#include "game/services/FirebaseRemote.h"
#include "tests/engine/platform/LocalHttpServer.h"
#include "tests/game/services/LocalServices.h"

namespace {

namespace fs = std::filesystem;
using game::FirebaseRemote;
using platform_test::LocalHttpServer;

class FirebaseRemoteTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time from sharing a cache. An old
        // file with the same name is removed, as its values would replace the defaults.
        cache = fs::temp_directory_path() / ("remote-cache-" + std::to_string(::getpid()) + ".json");
        fs::remove(cache);
    }
    void TearDown() override {
        eng::HttpClient::CancelAll();
        fs::remove(cache);
    }
    // Delivers answers as the frames would until the fetch is done; the bound only guards a bug.
    static void Fetch(FirebaseRemote& remote) {
        remote.FetchDataAsync();
        // Limited by real time, since no frames are counted here. The short sleep gives the
        // request time to proceed without keeping a core busy.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!remote.FetchDone && std::chrono::steady_clock::now() < giveUp) {
            eng::HttpClient::DeliverFinished();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_TRUE(remote.FetchDone);
    }
    fs::path cache;
};

TEST_F(FirebaseRemoteTest, DefaultsHoldBeforeAFetchAndWithoutAServer) {
    FirebaseRemote remote({}, cache);
    EXPECT_EQ(remote.GetInterFromLevel(), 2);
    EXPECT_FLOAT_EQ(remote.GetTimeFirstInter(), 15.f);
    EXPECT_FLOAT_EQ(remote.GetTimeShowInter(), 15.f);
    EXPECT_TRUE(remote.isShowBanner());
    EXPECT_FLOAT_EQ(remote.GetBannerHeight(), 140.f);
    EXPECT_EQ(remote.GetAppID(), FirebaseRemote::kStoreId);
    remote.FetchDataAsync();
    // With no endpoint the fetch ends inside the call itself, before anything is delivered.
    EXPECT_TRUE(remote.FetchDone);
    EXPECT_FALSE(remote.IsInit);
    EXPECT_EQ(remote.GetInterFromLevel(), 2);
}

TEST_F(FirebaseRemoteTest, FetchedValuesReplaceTheDefaultsAndAreCached) {
    services_test::LocalServices services;
    ASSERT_TRUE(services.started);
    FirebaseRemote remote(services.config.remoteConfig, cache);
    Fetch(remote);
    EXPECT_TRUE(remote.IsInit);
    EXPECT_EQ(remote.GetInterFromLevel(), 4);
    EXPECT_FLOAT_EQ(remote.GetTimeShowInter(), 45.f);
    EXPECT_FLOAT_EQ(remote.GetTimeFirstInter(), 20.f);
    EXPECT_EQ(remote.GetVersion(), 1);
    // Keys the server does not send keep their defaults.
    EXPECT_TRUE(remote.isSkipTutorialEnable());

    // The server gone, a new run still starts from the last good values.
    services.Stop();
    FirebaseRemote offline(services.config.remoteConfig, cache);
    Fetch(offline);
    // The fetch fails, yet IsInit is true, because the values cached by the first object count as
    // loaded.
    EXPECT_TRUE(offline.IsInit);
    EXPECT_EQ(offline.GetInterFromLevel(), 4);
}

TEST_F(FirebaseRemoteTest, BadAnswersLeaveTheDefaultsAndEndTheFetch) {
    // In order: an error status with a usable body, JSON without its closing brace, an array
    // instead of an object, and a refusal. The 9 would show in GetInterFromLevel if either of the
    // first two were used. All cases share one cache file, so a bad answer must not be written
    // there either.
    const std::string cases[] = {
        LocalHttpServer::Response(500, "application/json", R"({"level_show_inter":9})"),
        LocalHttpServer::Response(200, "application/json", R"({"level_show_inter":9)"),
        LocalHttpServer::Response(200, "application/json", R"([1,2,3])"),
        LocalHttpServer::Response(401, "text/plain", "no"),
    };
    for (const std::string& response : cases) {
        LocalHttpServer server(response);
        FirebaseRemote remote({server.Url("/remote.json")}, cache);
        Fetch(remote);
        EXPECT_FALSE(remote.IsInit) << response;
        EXPECT_EQ(remote.GetInterFromLevel(), 2) << response;
    }
}

TEST_F(FirebaseRemoteTest, SwitchesAreOnOnlyAtOne) {
    // The 2 shows that a switch is compared with 1 and not just tested for being non-zero. The 0
    // turns off the banner, which is on by default.
    LocalHttpServer server(LocalHttpServer::Response(200, "application/json",
                                                     R"({"show_inter":2,"show_video":1,"is_show_banner":0})"));
    FirebaseRemote remote({server.Url("/remote.json")}, cache);
    Fetch(remote);
    ASSERT_TRUE(remote.IsInit);
    EXPECT_FALSE(remote.isShowInterAds());
    EXPECT_TRUE(remote.isShowVideoAds());
    EXPECT_FALSE(remote.isShowBanner());
}

}  // namespace

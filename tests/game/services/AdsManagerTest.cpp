/*
 * Checks when ads appear, when they pay and when the game simply goes on without them, using
 * AdsManager on top of HouseAdNetwork. The manager decides on cool-downs, level limits, rewards
 * and retries, the network holds the catalogue and the ad now showing, and HouseAdOverlay draws
 * that ad and closes it. Time is driven by hand: tests advance eng::Clock for deadlines and step
 * frames for countdowns. Answers from a server arrive during later frames, so tests that need one
 * step in a bounded loop and then assert that it came. The last two tests need no world, as they
 * call static functions only.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/PngCodec.h"
#include "game/data/SettingManager.h"
#include "game/data/UserData.h"
#include "game/play/MarketingMode.h"
#include "game/services/AdsManager.h"
#include "game/services/FirebaseManager.h"
#include "game/services/HouseAdNetwork.h"
#include "game/services/HouseAdOverlay.h"
#include "tests/engine/platform/LocalHttpServer.h"
#include "tests/support/TestWorld.h"

namespace {

using game::AdLocation;
using game::AdsManager;
using game::HouseAdNetwork;
using namespace std::chrono_literals;

// Gives each test a world, a settable wall clock and helpers to build a manager and let time pass.
// Tests that use Manager() reach the network through `house`; those that call AdsManager::Spawn
// must fetch the network from the manager, because `house` stays null there.
class AdsManagerTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // A fixed start makes deadlines exact, so a test can compare the remaining wait with a
        // whole number of seconds.
        eng::Clock::Set(std::chrono::system_clock::time_point{} + 1000h);
    }
    // Marketing mode is global and would carry over into the next test. Requests are cancelled
    // before the world goes, so none is left pending for objects that are being destroyed.
    void TearDown() override {
        game::MarketingMode::Set(false);
        eng::HttpClient::CancelAll();
        TestWorld::TearDown();
    }
    // A manager on house ads that has loaded its first ads; interstitials allowed from now on and
    // from level 0 unless a test says otherwise.
    AdsManager& Manager(const game::ServicesConfig& config = {}) {
        auto& manager = world().CreateGameObject("Ads").AddComponent<AdsManager>();
        auto network = std::make_unique<HouseAdNetwork>(config);
        // The plain pointer has to be taken before the move, since `network` is empty afterwards.
        // The manager owns the network from then on.
        house = network.get();
        manager.UseNetwork(std::move(network));
        Step(3);
        manager.interFromLevel = 0;
        // Set after the first steps and to the present moment, so the wait for the first
        // interstitial is already over.
        manager.nextTimeShowInter = eng::Clock::Now();
        return manager;
    }
    // Plays `seconds` of frames at 0.1 s, moving the wall clock along.
    void Play(float seconds) {
        // Clock and frame time advance by the same 0.1 s, so deadlines and countdowns agree.
        // Adding 0.1f repeatedly is not exact and may give one frame more or less, which is why
        // callers play half a second or a second beyond the length they need.
        for (float t = 0.f; t < seconds; t += 0.1f) {
            eng::Clock::Advance(100ms);
            Step(1, 0.1f);
        }
    }
    // Borrowed from the latest manager built by Manager(); it dangles once that manager is
    // destroyed.
    HouseAdNetwork* house = nullptr;
};

TEST_F(AdsManagerTest, ARewardedVideoPaysOnceAndOnlyWhenWatchedToTheEnd) {
    AdsManager& ads = Manager();
    struct Case {
        const char* what;
        std::function<void()> watch;
        int paid;
    };
    // The playing time is worked out before the first frame runs, so it does not matter that the
    // ad is gone by the end. In the second case the ten seconds after closing show that no reward
    // arrives late.
    const std::vector<Case> cases = {
        {"watched to the end", [&] { Play(house->showing()->creative.seconds + 1.f); }, 1},
        {"closed half-way", [&] { Play(1.f); EXPECT_TRUE(house->Close()); Play(10.f); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Step();
        int paid = 0, failed = 0;
        ads.ShowVideoReward(AdLocation::TrapVideo, [&] { ++paid; }, [&] { ++failed; });
        ASSERT_TRUE(house->showing());
        EXPECT_TRUE(house->showing()->rewarded);
        c.watch();
        EXPECT_FALSE(house->showing());
        EXPECT_EQ(paid, c.paid);
        EXPECT_EQ(failed, 0);
        // A video closed early runs neither callback; the next request replaces them.
        if (c.paid) {
            EXPECT_EQ(ads.rewardedLoc, AdLocation::Generic);
        }
    }
    // The video also postponed the next interstitial by the cool-down.
    EXPECT_FALSE(ads.TryToShowInterstitial());
}

TEST_F(AdsManagerTest, AnInterstitialClosesAfterItsCountdownAndWaitsOutTheCoolDown) {
    AdsManager& ads = Manager();
    int closed = 0;
    ASSERT_TRUE(ads.TryToShowInterstitial([&] { ++closed; }));
    ASSERT_TRUE(house->showing());
    EXPECT_FALSE(house->Close()) << "the close button waits for the countdown";
    Play(house->showing()->creative.seconds + 0.5f);
    ASSERT_TRUE(house->showing()) << "an interstitial stays until the player closes it";
    EXPECT_TRUE(house->Close());
    EXPECT_EQ(closed, 1);

    Step();
    int skipped = 0;
    EXPECT_FALSE(ads.TryToShowInterstitial([&] { ++skipped; }));
    // A refused request still runs its callback, at once, so a caller can put the next step of the
    // game there without looking at the result.
    EXPECT_EQ(skipped, 1);
    EXPECT_FALSE(house->showing());
    // The cast drops any fraction and the extra second makes up for it: a cool-down of 45.5 s
    // would give 45 + 1 = 46 s, which is past it.
    eng::Clock::Advance(std::chrono::seconds(static_cast<int>(ads.interCooldown) + 1));
    EXPECT_TRUE(ads.TryToShowInterstitial());
    EXPECT_TRUE(house->showing());
}

TEST_F(AdsManagerTest, MarketingModeAndEarlyLevelsShowNothingAndGoOnAtOnce) {
    // Switched on before the manager is built, so the banner check below covers its start as well.
    game::MarketingMode::Set(true);
    AdsManager& ads = Manager();
    EXPECT_FALSE(ads.isBannerShowing);
    EXPECT_FALSE(house->bannerVisible());
    int went = 0, paid = 0;
    // Marketing mode answers true although nothing is shown, whereas a level that is too early
    // answers false further down. The callback runs in both cases.
    EXPECT_TRUE(ads.TryToShowInterstitial([&] { ++went; }));
    ads.ShowVideoReward(AdLocation::GameWin, [&] { ++paid; }, {});
    EXPECT_EQ(went, 1);
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(house->showing());

    game::MarketingMode::Set(false);
    ads.interFromLevel = 3;  // the playing level is 0 here
    EXPECT_FALSE(ads.TryToShowInterstitial([&] { ++went; }));
    // The counter carries on from the marketing part, so 2 means one more call.
    EXPECT_EQ(went, 2);
    EXPECT_FALSE(house->showing());
}

TEST_F(AdsManagerTest, ThePlayersAdsSettingGrantsRewardsWithoutAVideo) {
    game::UserData* data = game::UserData::Spawn();
    ASSERT_NE(data, nullptr);
    data->Init();
    // The setting is turned off before the manager exists, so its first banner request already
    // meets it.
    data->settingManager->SetEnableAds(false);
    AdsManager& ads = Manager();
    EXPECT_FALSE(ads.isBannerShowing);
    int paid = 0;
    ads.ShowVideoReward(AdLocation::PopupSkin, [&] { ++paid; }, {});
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(house->showing());
    EXPECT_FALSE(ads.TryToShowInterstitial());
}

TEST_F(AdsManagerTest, FailedAndEmptyLoadsRetryWithABackOffUpTo64Seconds) {
    game::ServicesConfig failing, empty;
    failing.adsFail = true;
    empty.adsNoFill = true;
    for (const auto& [what, config, code] :
         {std::tuple{"fail", failing, HouseAdNetwork::kErrorFailed}, std::tuple{"no fill", empty, HouseAdNetwork::kErrorNoFill}}) {
        SCOPED_TRACE(what);
        AdsManager& ads = Manager(config);
        // The steps inside Manager() already include the first failed load, so the count starts at
        // 1.
        ASSERT_EQ(ads.retryAttemptInter, 1);
        ASSERT_TRUE(ads.lastError);
        EXPECT_EQ(ads.lastError->errorCode, code);
        EXPECT_FALSE(ads.isBannerShowing);
        // Waits of 2, 4, 8, 16, 32, then 64 s: each retry comes when its wait is over, not before.
        for (int attempt = 1; attempt <= 7; ++attempt) {
            // The attempt number is the power of two, capped at 6: attempt 1 waits 2 s, attempt 5
            // waits 32 s, attempts 6 and 7 both wait 64 s.
            const int wait = 1 << std::min(6, attempt);
            // Stops half a second short, where the count must not have moved; the further second
            // then lands half a second past the deadline. For attempt 3 that is 7.5 s and 8.5 s of
            // a wait of 8 s.
            eng::Clock::Advance(std::chrono::seconds(wait) - 500ms);
            Step(2);
            ASSERT_EQ(ads.retryAttemptInter, attempt);
            eng::Clock::Advance(1s);
            Step(2);
            ASSERT_EQ(ads.retryAttemptInter, attempt + 1);
        }
        int paid = 0, failed = 0;
        ads.ShowVideoReward(AdLocation::PopupBooster, [&] { ++paid; }, [&] { ++failed; });
        EXPECT_EQ(paid, 0);
        // With no video loaded the failure callback runs straight away, so the player is not left
        // waiting.
        EXPECT_EQ(failed, 1);
        // The manager goes before the next pass builds its own, so only one is retrying at a time.
        world().Destroy(ads.gameObject());
        Step();
    }
}

TEST_F(AdsManagerTest, ASceneChangeDropsTheRewardAskedForBeforeIt) {
    AdsManager& ads = Manager();
    int paid = 0;
    ads.ShowVideoReward(AdLocation::GameLose, [&] { ++paid; }, {});
    ASSERT_TRUE(house->showing());
    // Raised by hand while the video is on screen. The ad still plays to its end, but the
    // callback, which may refer to objects of the old scene, is not run.
    eng::SceneManager::sceneLoaded().Raise(world().ActiveScene());
    Play(house->showing()->creative.seconds + 1.f);
    EXPECT_FALSE(house->showing());
    EXPECT_EQ(paid, 0);
}

TEST_F(AdsManagerTest, RemoteValuesSetTheCadenceAndCanHideTheBanner) {
    platform_test::LocalHttpServer server(platform_test::LocalHttpServer::Response(
        200, "application/json",
        R"({"time_show_inter": 45, "level_show_inter": 6, "time_first_inter": 20, "is_show_banner": 0})"));
    game::ServicesConfig config;
    config.remoteConfig.url = server.Url("/remote.json");
    AdsManager& ads = Manager();
    ASSERT_TRUE(ads.isBannerShowing) << "the banner loads before the remote values come";
    auto& analytics = world().CreateGameObject("Analytics").AddComponent<game::FirebaseManager>();
    analytics.Configure(config, dataDir());
    // The answer comes from a real local request, so the number of frames is unknown. The limit
    // keeps a lost answer from hanging the test, and the ASSERT after it reports that case.
    for (int i = 0; i < 3000 && !ads.remoteApplied; ++i) Step();
    ASSERT_TRUE(ads.remoteApplied);
    EXPECT_FLOAT_EQ(ads.interCooldown, 45.f);
    EXPECT_EQ(ads.interFromLevel, 6);
    // Exact equality works because nothing here advances the clock after the values are applied.
    // The 20 s replace the immediate start that Manager() had set.
    EXPECT_EQ(ads.nextTimeShowInter - eng::Clock::Now(), std::chrono::seconds(20));
    EXPECT_FALSE(ads.isBannerShowing);
    EXPECT_FALSE(house->bannerVisible());
    EXPECT_EQ(ads.BannerLayout(), game::AdRect{});
}

TEST_F(AdsManagerTest, TheCatalogueDropsBadEntriesAndTheServersListReplacesTheBuiltInOne) {
    // Of the four entries the one without an id and the bare number are dropped. Entry b is kept,
    // but its 900 seconds are replaced by 5.
    const auto list = HouseAdNetwork::ParseCatalogue(
        R"({"creatives": [{"id": "a", "seconds": 8}, {"title": "no id"}, 7, {"id": "b", "seconds": 900}]})");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_FLOAT_EQ((*list)[0].seconds, 8.f);
    EXPECT_FLOAT_EQ((*list)[1].seconds, 5.f);
    EXPECT_FALSE(HouseAdNetwork::ParseCatalogue("[1,2"));
    EXPECT_FALSE(HouseAdNetwork::ParseCatalogue(R"({"creatives": {}})"));

    platform_test::LocalHttpServer server(platform_test::LocalHttpServer::Response(
        200, "application/json", R"({"creatives": [{"id": "served", "seconds": 3}]})"));
    game::ServicesConfig config;
    config.ads.url = server.Url("/ads/catalogue.json");
    AdsManager& ads = Manager(config);
    EXPECT_FALSE(HouseAdNetwork(game::ServicesConfig{}).catalogue().empty()) << "the built-in catalogue ships";
    for (int i = 0; i < 3000 && house->catalogue().front().id != "served"; ++i) Step();
    ASSERT_EQ(house->catalogue().size(), 1u);
    // A few more frames after the list is swapped, so the interstitial asked for next comes from
    // the served list.
    Step(3);
    ads.nextTimeShowInter = eng::Clock::Now();
    ASSERT_TRUE(ads.TryToShowInterstitial());
    EXPECT_EQ(house->showing()->creative.id, "served");
}

// The authored overlay, spawned as the game does, follows the ad: hidden, then title and
// countdown, then the close button that ends the ad.
TEST_F(AdsManagerTest, TheOverlayShowsTheCountdownAndItsButtonClosesTheAd) {
    AdsManager* spawned = AdsManager::Spawn({});
    ASSERT_NE(spawned, nullptr);
    auto* network = dynamic_cast<HouseAdNetwork*>(spawned->network());
    ASSERT_NE(network, nullptr);
    Step(3);
    game::HouseAdOverlay* overlay = world().FindObjectOfType<game::HouseAdOverlay>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(log.Contains(eng::LogLevel::Error, "HouseAdOverlay"));
    ASSERT_TRUE(overlay->panel && overlay->txt_Countdown && overlay->btn_Close);
    EXPECT_FALSE(overlay->panel->activeSelf());

    spawned->nextTimeShowInter = eng::Clock::Now();
    spawned->interFromLevel = 0;
    int closed = 0;
    ASSERT_TRUE(spawned->TryToShowInterstitial([&] { ++closed; }));
    Step();
    EXPECT_TRUE(overlay->panel->activeSelf());
    EXPECT_EQ(overlay->txt_Title->text, network->showing()->creative.title);
    // One frame has already passed, so slightly less than 5 s remain and are rounded up to 5.
    EXPECT_EQ(overlay->txt_Countdown->text, "Close in 5");
    EXPECT_FALSE(overlay->btn_Close->interactable);
    Play(5.5f);
    EXPECT_EQ(overlay->txt_Countdown->text, "Close");
    ASSERT_TRUE(overlay->btn_Close->interactable);
    overlay->btn_Close->onClick.Invoke();
    // The overlay follows the network frame by frame, so the panel is checked a step after the
    // click.
    Step();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(overlay->panel->activeSelf());
}

// The overlay's picture: the built-in card from the assets, a served one fetched in the background,
// and a picture that cannot be had leaving the ad without one and saying why.
TEST_F(AdsManagerTest, TheOverlayShowsTheCreativesPictureFromTheAssetsOrTheServer) {
    // Three by two pixels at four bytes each make the 24 bytes. The width of 3 tells this picture
    // apart from the built-in card, which is 128 wide.
    eng::Picture served{3, 2, std::vector<uint8_t>(24, 90)};
    const std::vector<uint8_t> png = eng::PngCodec::Encode(served);
    const std::string pngBody(png.begin(), png.end());
    struct Case {
        const char* what;
        std::string pictureAnswer;  // empty: no server, the built-in catalogue
        int width;                  // of the picture shown; 0 for none
    };
    // The failing case has to stay last: the log is not cleared between cases, and its message
    // would end the wait for a picture in any case after it.
    const Case cases[] = {
        {"the built-in card", "", 128},
        {"a served picture", platform_test::LocalHttpServer::Response(200, "image/png", pngBody), 3},
        {"a served picture that is missing", platform_test::LocalHttpServer::Response(404, "text/plain", "gone"), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared outside the branch so both servers live until the end of the pass. Each gives
        // one fixed answer, hence two of them, and the picture server starts first because the
        // catalogue must contain its address.
        std::optional<platform_test::LocalHttpServer> pictures, catalogue;
        game::ServicesConfig config;
        if (!c.pictureAnswer.empty()) {
            pictures.emplace(c.pictureAnswer);
            catalogue.emplace(platform_test::LocalHttpServer::Response(
                200, "application/json",
                R"({"creatives": [{"id": "served", "seconds": 3, "picture": ")" + pictures->Url("/card.png") + R"("}]})"));
            config.ads.url = catalogue->Url("/ads/catalogue.json");
        }
        AdsManager* ads = AdsManager::Spawn(config);
        ASSERT_NE(ads, nullptr);
        auto* network = dynamic_cast<HouseAdNetwork*>(ads->network());
        for (int i = 0; i < 3000 && !c.pictureAnswer.empty() && network->catalogue().front().id != "served"; ++i) Step();
        Step(3);
        game::HouseAdOverlay* overlay = world().FindObjectOfType<game::HouseAdOverlay>();
        ASSERT_TRUE(overlay && overlay->img_Picture);
        ads->nextTimeShowInter = eng::Clock::Now();
        ads->interFromLevel = 0;
        ASSERT_TRUE(ads->TryToShowInterstitial());
        const eng::Image& image = *overlay->img_Picture;
        // Ends on either outcome, the picture shown or the error logged, so the missing picture
        // does not use up all 3000 frames.
        for (int i = 0; i < 3000 && !image.gameObject().activeSelf() && !log.Contains(eng::LogLevel::Error, "not fetched"); ++i)
            Step();
        EXPECT_EQ(overlay->txt_Title->text, network->showing()->creative.title) << "the ad shows either way";
        EXPECT_EQ(image.gameObject().activeSelf(), c.width > 0);
        if (c.width > 0) {
            ASSERT_NE(image.sprite.get(), nullptr);
            EXPECT_EQ(static_cast<int>(image.sprite.get()->pixelSize.x), c.width);
        } else {
            EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "not fetched"));
        }
        world().Destroy(ads->gameObject());
        // The overlay is an object of its own and does not go with the manager. Left behind, it
        // could be the one FindObjectOfType returns in the next pass.
        world().Destroy(overlay->gameObject());
        Step(2);
    }
}

TEST(HouseAdPicture, AServedNameLiesBesideTheCatalogueAndNothingElseEscapesIt) {
    const std::string at = "https://ads.example/v1/catalogue.json?k=1";
    // A bare file name takes the place of the catalogue's last path part, and the query is dropped
    // with it. Full http and https addresses pass unchanged, while names with a folder part and
    // other schemes are not resolved.
    const std::pair<std::string, std::string> cases[] = {
        {"card.png", "https://ads.example/v1/card.png"},
        {"http://127.0.0.1:9/x.png", "http://127.0.0.1:9/x.png"},
        {"https://cdn.example/y.png", "https://cdn.example/y.png"},
        {"../secret.png", ""},
        {"sub/card.png", ""},
        {"file:///etc/passwd", ""},
        {".hidden", ""},
        {"", ""},
    };
    for (const auto& [picture, address] : cases) EXPECT_EQ(HouseAdNetwork::ResolvePicture(at, picture), address) << picture;
}

// Part seconds round up, so 4.2 reads 5 and 0.01 still reads 1. At zero an interstitial's text
// turns into the button's word, while a rewarded one stays a count and does not go below 0.
TEST(HouseAdOverlayText, CountsWholeSecondsUp) {
    EXPECT_EQ(game::HouseAdOverlay::CountdownText(true, 4.2f), "Reward in 5");
    EXPECT_EQ(game::HouseAdOverlay::CountdownText(false, 0.01f), "Close in 1");
    EXPECT_EQ(game::HouseAdOverlay::CountdownText(false, 0.f), "Close");
    EXPECT_EQ(game::HouseAdOverlay::CountdownText(true, -1.f), "Reward in 0");
}

}  // namespace

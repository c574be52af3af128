// Reward offers reach the run's advertising: a video asked for by name plays on the house network
// under that placement, pays only when watched, and fails the offer when the network has no video.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "engine/core/Clock.h"
#include "engine/platform/HttpClient.h"
#include "game/services/AdsManager.h"
#include "game/services/HouseAdNetwork.h"
#include "game/ui/VideoRewardFn.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

using namespace std::chrono_literals;

// Makes rewarded video offers against a HouseAdNetwork on a simulated clock and counts their
// callbacks. Ads puts an AdsManager into the test world, hands it the network and keeps a plain
// pointer in house, so a test calls Ads before it makes an offer or reads house. Play then moves
// clock and frames together, and the paid and failed counters show how the offer ended.
class RewardedVideoTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        eng::Clock::Set(std::chrono::system_clock::time_point{} + 1000h);
    }
    void TearDown() override {
        eng::HttpClient::CancelAll();
        TestWorld::TearDown();
    }
    AdsManager& Ads(const ServicesConfig& config = {}) {
        auto& manager = world().CreateGameObject("Ads").AddComponent<AdsManager>();
        auto network = std::make_unique<HouseAdNetwork>(config);
        // Taken before the move, which leaves this unique_ptr null; from then on the manager owns
        // the network.
        house = network.get();
        manager.UseNetwork(std::move(network));
        Step(3);
        return manager;
    }
    void Play(float seconds) {
        // The clock and the frame time advance by the same 0.1 s, so code that reads either sees
        // the same time pass.
        for (float t = 0.f; t < seconds; t += 0.1f) {
            eng::Clock::Advance(100ms);
            Step(1, 0.1f);
        }
    }
    HouseAdNetwork* house = nullptr;
};

TEST_F(RewardedVideoTest, AnOfferPlaysOnTheHouseNetworkUnderItsPlacementAndPaysWhenWatched) {
    AdsManager& ads = Ads();
    struct Case {
        const char* placement;
        AdLocation location;
    };
    for (const Case c : {Case{"GameWin", AdLocation::GameWin}, Case{"UnlockSkin", AdLocation::UnlockSkin},
                         Case{"no such place", AdLocation::Generic}}) {
        SCOPED_TRACE(c.placement);
        int paid = 0, failed = 0;
        AdsRewardedVideo()(c.placement, [&] { ++paid; }, [&] { ++failed; });
        ASSERT_TRUE(house->showing()) << "the house network shows the video";
        EXPECT_TRUE(house->showing()->rewarded);
        EXPECT_EQ(ads.rewardedLoc, c.location);
        EXPECT_EQ(paid, 0) << "nothing is paid before the video ends";
        // The length is read before Play starts, while showing() still points to the video.
        Play(house->showing()->creative.seconds + 1.f);
        EXPECT_EQ(paid, 1);
        EXPECT_EQ(failed, 0);
        Play(60.f);  // past the cool-down before the next offer
    }
}

TEST_F(RewardedVideoTest, AnOfferWithNoVideoToShowFailsAndPaysNothing) {
    ServicesConfig empty;
    empty.adsNoFill = true;
    Ads(empty);
    int paid = 0, failed = 0;
    RewardedVideo::Show("GameLose", [&] { ++paid; }, [&] { ++failed; });
    EXPECT_FALSE(house->showing());
    // The extra second gives a late or repeated callback time to arrive, so a count of 1 also
    // means the failure is told once.
    Play(1.f);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(failed, 1);
}

}  // namespace
}  // namespace game

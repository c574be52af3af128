#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/services/IAdNetwork.h"
#include "game/services/ServicesConfig.h"

namespace game {

// One house ad: a card for the game's own modes, skins or boosters, shown for `seconds`.
struct HouseAdCreative {
    std::string id;
    std::string title;
    std::string picture;
    float seconds = 5.f;
};

// The game's own ad network: it shows creatives of a catalogue (the embedded one, or the JSON list
// fetched from the configured ad server) as a full-screen ad with a countdown. An interstitial can
// be closed once its countdown ended; a rewarded video pays only when its countdown ran out, and
// closing it early pays nothing. services.json's ads_fail makes every load fail, ads_no_fill makes
// every load come back empty, so the game's handling of both can be seen and tested. Loads answer
// on the next Tick; everything is main-thread.
class HouseAdNetwork : public IAdNetwork {
public:
    // The ad on screen, for the overlay that draws it.
    struct Showing {
        bool rewarded = false;
        HouseAdCreative creative;
        float secondsLeft = 0.f;
    };

    explicit HouseAdNetwork(const ServicesConfig& config);

    void SetEvents(AdNetworkEvents events) override { on = std::move(events); }
    void Initialise(std::function<void()> finished) override;
    void CreateBanner(const std::string& unit) override;
    void ShowBanner() override { bannerShown = true; }
    void HideBanner() override { bannerShown = false; }
    void LoadInterstitial(const std::string& unit) override;
    [[nodiscard]] bool IsInterstitialReady(const std::string& unit) const override;
    void ShowInterstitial(const std::string& unit) override;
    void LoadRewarded(const std::string& unit) override;
    [[nodiscard]] bool IsRewardedReady(const std::string& unit) const override;
    void ShowRewarded(const std::string& unit) override;
    void Tick(float unscaledDelta) override;

    // The player's close button: ends an interstitial whose countdown is over, or a video at any
    // time (early: without the reward). False when nothing may be closed now.
    bool Close();
    [[nodiscard]] const std::optional<Showing>& showing() const { return current; }
    [[nodiscard]] bool bannerVisible() const { return bannerShown; }
    [[nodiscard]] const std::vector<HouseAdCreative>& catalogue() const { return creatives; }

    // The catalogue in `text` (an object with a "creatives" list); none when it is not one.
    [[nodiscard]] static std::optional<std::vector<HouseAdCreative>> ParseCatalogue(const std::string& text);
    // A served creative's picture as an address: a bare file name lies beside the catalogue at
    // `catalogueUrl`; an http(s) address stays as it is; anything else (a path that climbs out,
    // another scheme) is no picture.
    [[nodiscard]] static std::string ResolvePicture(const std::string& catalogueUrl, const std::string& picture);
    static constexpr int kErrorFailed = -1;
    static constexpr int kErrorNoFill = 204;

private:
    void Load(bool rewarded);
    void Show(bool rewarded);
    void Finish(bool rewarded, bool watched);
    [[nodiscard]] const HouseAdCreative* Pick();

    AdNetworkEvents on;
    ServiceEndpoint server;
    bool failLoads = false;
    bool noFill = false;
    bool bannerShown = false;
    bool interReady = false;
    bool videoReady = false;
    std::size_t next = 0;
    std::vector<HouseAdCreative> creatives;
    std::deque<std::function<void()>> pending;
    std::optional<Showing> current;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace game

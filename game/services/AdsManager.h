#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Signal.h"
#include "game/core/Singleton.h"
#include "game/services/AdLocation.h"
#include "game/services/IAdNetwork.h"
#include "game/services/ServicesConfig.h"

namespace game {

// An ad unit's error, kept for the error reports.
struct AdsError {
    std::string adUnitId;
    int errorCode = 0;
};

// The rectangle the banner keeps free on screen, in pixels.
struct AdRect {
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;
    friend bool operator==(const AdRect&, const AdRect&) = default;
};

// The one way the game shows advertising: the banner at the top, interstitials between levels and
// rewarded videos that pay for boosters, skins, tools and multipliers, through an ad network (the
// game's own house ads unless a test hands it another). It adds the game's rules: a cool-down
// after every interstitial and video, a first level for interstitials, load retries with
// exponential back-off (2 s doubling to 64 s), the player's ads setting, and marketing mode, in
// which nothing is shown and rewards are granted at once. Every step is reported to analytics;
// the cadence comes from the remote values once they are fetched. All times are wall-clock (UTC)
// through eng::Clock; everything runs on the main thread.
class AdsManager : public Singleton<AdsManager> {
public:
    using Action = std::function<void()>;
    using TimePoint = std::chrono::system_clock::time_point;

    // The manager for the whole run on an object kept across scene loads, with house ads set up
    // from `config`; it initialises the network at once.
    static AdsManager* Spawn(const ServicesConfig& config);
    // Hands the manager its network and initialises it; Init runs when the network says it is up.
    void UseNetwork(std::unique_ptr<IAdNetwork> network);
    [[nodiscard]] IAdNetwork* network() { return ads.get(); }

    void Init();
    void ShowBanner();
    void HideBanner();
    // True when an interstitial was shown (or skipped in marketing mode).
    bool TryToShowInterstitial(Action callbackSuccess = {}, Action callbackFail = {});
    void LoadInterstitial();
    void LoadRewardedAd();
    void ShowVideoReward(AdLocation loc, Action successAction, Action failAction);

    [[nodiscard]] AdRect BannerLayout() const { return bannerLayout; }
    void SetBannerLayout(AdRect layout) { bannerLayout = layout; }

    float interCooldown = 30.f;
    int interFromLevel = 3;
    TimePoint nextTimeShowInter{};
    bool isShowBanner = true;
    bool isBannerShowing = false;
    int retryAttemptInter = 0;
    int retryAttemptVideo = 0;
    Action callbackInterSuccess, callbackInterFail;
    Action OnRewardSuccess, OnRewardFail;
    AdLocation rewardedLoc = AdLocation::Generic;
    std::optional<AdsError> lastError;
    // The remote cadence has been read (the remote values said they are final).
    bool remoteApplied = false;

    // Build settings: the three ad units.
    static constexpr const char* adsRVId = "5e1f0c2a9b7d4e36";
    static constexpr const char* adsIntId = "a3c8e71f0d2b5946";
    static constexpr const char* adsBannerId = "7b04d9e2c6f1a358";

    void Awake() override;
    void Update() override;

private:
    void InitializeBannerAds();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void ApplyRemoteValues();
    void OnInterLoadFailed(int code);
    void OnInterDisplayFailed(int code);
    void OnInterHidden();
    void OnVideoLoadFailed(int code);
    void OnVideoDisplayFailed(int code);
    void OnVideoRewarded();
    void ClearRewardCallbacks();
    [[nodiscard]] static TimePoint After(double seconds);
    [[nodiscard]] static double BackOff(int attempt);
    [[nodiscard]] static bool CanAds();

    std::unique_ptr<IAdNetwork> ads;
    AdRect bannerLayout;
    std::optional<TimePoint> retryInterAt, retryVideoAt;
    eng::Signal<eng::Scene&>::Subscription sceneChange;
};

}  // namespace game

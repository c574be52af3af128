#pragma once
#include <functional>
#include <string>

namespace game {

// What an ad network tells the advertising manager, always on the main thread. Error codes are
// the network's; a code without a name is reported by its number.
struct AdNetworkEvents {
    std::function<void()> bannerLoaded;
    std::function<void()> interLoaded;
    std::function<void(int)> interLoadFailed;
    std::function<void(int)> interDisplayFailed;
    std::function<void()> interDisplayed;
    std::function<void()> interHidden;
    std::function<void()> videoLoaded;
    std::function<void(int)> videoLoadFailed;
    std::function<void(int)> videoDisplayFailed;
    std::function<void()> videoDisplayed;
    std::function<void()> videoClicked;
    std::function<void()> videoHidden;
    std::function<void()> videoRewarded;
};

// The operations the advertising manager needs of an ad network: initialise, a banner, and one
// interstitial and one rewarded video loaded ahead and shown on request. Loads and shows answer
// through the events, never inside the call.
class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;

    virtual void SetEvents(AdNetworkEvents events) = 0;
    virtual void Initialise(std::function<void()> finished) = 0;
    virtual void CreateBanner(const std::string& unit) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void LoadInterstitial(const std::string& unit) = 0;
    [[nodiscard]] virtual bool IsInterstitialReady(const std::string& unit) const = 0;
    virtual void ShowInterstitial(const std::string& unit) = 0;
    virtual void LoadRewarded(const std::string& unit) = 0;
    [[nodiscard]] virtual bool IsRewardedReady(const std::string& unit) const = 0;
    virtual void ShowRewarded(const std::string& unit) = 0;
    // Runs the network's pending answers and its showing ad; the manager calls it every frame.
    virtual void Tick(float unscaledDelta) = 0;
};

}  // namespace game

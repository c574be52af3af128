#pragma once
#include <functional>
#include <string_view>

#include "game/core/Singleton.h"
#include "game/services/AdLocation.h"

namespace game {

// The one way the game's reward offers reach advertising. Popups and HUD buttons ask
// `RewardedVideo::Show`, which hands the request to the AdsManager of the run (its house ads work
// offline; marketing mode grants at once there). A run with no advertising at all (a tool, a test of
// the screens) grants at once, as marketing mode does, and logs it. A component derived from this one, placed in the scene,
// takes the requests instead: tests use it to decide a video's outcome, through exactly one of the
// two callbacks.
class RewardedVideo : public Singleton<RewardedVideo> {
public:
    using Done = std::function<void()>;

    // Runs a rewarded video for `location` (an AdLocation name; unknown names count as Generic).
    static void Show(std::string_view location, const Done& onReward, const Done& onFail);
    // Offers an interstitial; nothing without advertising.
    static void Interstitial();
    // The AdLocation a placement name stands for.
    [[nodiscard]] static AdLocation LocationOf(std::string_view location);

    virtual void ShowVideoReward(std::string_view location, Done onReward, Done onFail);
    virtual void TryToShowInterstitial();
};

}  // namespace game

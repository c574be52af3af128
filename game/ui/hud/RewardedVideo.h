#pragma once
#include <functional>
#include <string_view>

#include "game/core/Singleton.h"

namespace game {

// The seam between the game's reward offers and the advertising service. Popups and HUD buttons
// ask `RewardedVideo::Show`; with no service in the scene the reward is granted at once, which is
// also what the marketing mode wants. A service (or a test) derives from it and reports the video's
// outcome later, through exactly one of the two callbacks.
class RewardedVideo : public Singleton<RewardedVideo> {
public:
    using Done = std::function<void()>;

    // Runs a rewarded video for `location` through the scene's service, or grants at once.
    static void Show(std::string_view location, const Done& onReward, const Done& onFail);
    // Offers an interstitial through the scene's service; nothing without one.
    static void Interstitial();

    virtual void ShowVideoReward(std::string_view location, Done onReward, Done onFail);
    virtual void TryToShowInterstitial() {}
};

}  // namespace game

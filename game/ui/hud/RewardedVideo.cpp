#include "game/ui/hud/RewardedVideo.h"

namespace game {

void RewardedVideo::Show(std::string_view location, const Done& onReward, const Done& onFail) {
    if (RewardedVideo* service = Instance()) {
        service->ShowVideoReward(location, onReward, onFail);
        return;
    }
    if (onReward) onReward();
}

void RewardedVideo::Interstitial() {
    if (RewardedVideo* service = Instance()) service->TryToShowInterstitial();
}

void RewardedVideo::ShowVideoReward(std::string_view /*location*/, Done onReward, Done /*onFail*/) {
    if (onReward) onReward();
}

}  // namespace game

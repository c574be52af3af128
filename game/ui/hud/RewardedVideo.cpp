/*
 * Passes reward and interstitial requests along a chain: the scene's component if one exists, else
 * the run's AdsManager, else an immediate grant for a reward and nothing for an interstitial.
 * Placement names are turned into AdLocation values just before the AdsManager call, so a
 * component receives the raw name.
 */
#include "game/ui/hud/RewardedVideo.h"

#include "engine/core/Log.h"
#include "game/services/AdsManager.h"

namespace game {

AdLocation RewardedVideo::LocationOf(std::string_view location) {
    // Exact, case-sensitive comparison, so a misspelled name ends up as Generic.
    for (const EnumMember<AdLocation>& member : EnumMembers(AdLocation{}))
        if (member.name == location) return member.value;
    return AdLocation::Generic;
}

void RewardedVideo::Show(std::string_view location, const Done& onReward, const Done& onFail) {
    if (RewardedVideo* service = Instance()) {
        service->ShowVideoReward(location, onReward, onFail);
        return;
    }
    if (AdsManager* ads = AdsManager::Instance()) {
        ads->ShowVideoReward(LocationOf(location), onReward, onFail);
        return;
    }
    // A run without advertising (tools, tests of the screens) grants as marketing mode does.
    eng::Log::Warning("No advertising: the reward for {} is granted without a video", location);
    if (onReward) onReward();
}

void RewardedVideo::Interstitial() {
    if (RewardedVideo* service = Instance()) {
        service->TryToShowInterstitial();
        return;
    }
    if (AdsManager* ads = AdsManager::Instance()) (void)ads->TryToShowInterstitial();
}

// A bare copy in a scene passes everything on to the run's advertising.
void RewardedVideo::ShowVideoReward(std::string_view location, Done onReward, Done onFail) {
    // onFail is not called when there is no AdsManager; onReward is tested first because calling
    // an empty std::function throws.
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowVideoReward(LocationOf(location), onReward, onFail);
    else if (onReward) onReward();
}

void RewardedVideo::TryToShowInterstitial() {
    if (AdsManager* ads = AdsManager::Instance()) (void)ads->TryToShowInterstitial();
}

}  // namespace game

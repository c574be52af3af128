#pragma once
#include <functional>
#include <string_view>

#include "game/ui/hud/RewardedVideo.h"

namespace game {

// Plays a rewarded video for a placement ("PopupSkin", "UnlockSkin") and then calls exactly one of
// `success` (watched to the end) or `fail` (not available, skipped). Screens that sell for videos
// hold one so that a test can decide the outcome; by default it goes through the game's advertising.
using VideoRewardFn =
    std::function<void(std::string_view placement, std::function<void()> success, std::function<void()> fail)>;

// The game's advertising (RewardedVideo, then the AdsManager).
[[nodiscard]] inline VideoRewardFn AdsRewardedVideo() {
    return [](std::string_view placement, std::function<void()> success, std::function<void()> fail) {
        RewardedVideo::Show(placement, success, fail);
    };
}

}  // namespace game

#pragma once
#include <functional>
#include <string_view>

namespace game {

// Plays a rewarded video for a placement ("PopupSkin", "UnlockSkin") and then calls exactly one of
// `success` (watched to the end) or `fail` (not available, skipped). Screens that sell for videos
// hold one so that a test, or the advertising service once it is wired in, can decide the outcome.
using VideoRewardFn =
    std::function<void(std::string_view placement, std::function<void()> success, std::function<void()> fail)>;

// Grants every video at once: the stand-in used while no advertising network is attached.
[[nodiscard]] inline VideoRewardFn InstantRewardedVideo() {
    return [](std::string_view, std::function<void()> success, std::function<void()>) {
        if (success) success();
    };
}

}  // namespace game

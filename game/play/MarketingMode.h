#pragma once

namespace game {

// The process-wide marketing switch used when recording footage: while it is on no advertising is
// shown, rewarded videos reward at once, and the level hides its interface and the enemy's vision
// cone. Off at start. Every change announces the new value on the hub's OnToggleAdsAndUI; setting
// the value it already has is not a change and announces nothing.
class MarketingMode {
public:
    [[nodiscard]] static bool MarketingOn() { return on; }
    static void Set(bool value);
    static void Toggle() { Set(!on); }

    MarketingMode() = delete;

private:
    static inline bool on = false;
};

}  // namespace game

#pragma once

namespace game {

// The player's switches, saved in "SettingDataPath". Members in their stored order, with the
// values a new player starts with.
struct SettingData {
    bool enableVibrate = true;
    bool enableSoundFx = true;
    bool enableMusic = true;
    bool enableDigit = true;
    bool enableAds = true;
    bool isVip = false;
    bool ratedGame = false;

    [[nodiscard]] bool operator==(const SettingData&) const = default;
};

}  // namespace game

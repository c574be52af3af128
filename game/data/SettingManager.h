#pragma once
#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "game/data/DataChangeEvent.h"
#include "game/data/SettingData.h"

namespace game {

// The player's switches (vibration, sound effects, music, ads, rating done, and two that nothing
// reads), kept in "SettingDataPath". Lives on the user-data object; writing a switch stores it and
// rewrites the file. The sound and music switches also set the audio manager's volumes. Until
// `Load` has run the switches read as a new player's and nothing is saved.
class SettingManager : public eng::Component {
public:
    static constexpr const char* SettingDataPath = "SettingDataPath";

    [[nodiscard]] bool enableVibrate() const { return Current().enableVibrate; }
    [[nodiscard]] bool enableSoundFx() const { return Current().enableSoundFx; }
    [[nodiscard]] bool enableMusic() const { return Current().enableMusic; }
    [[nodiscard]] bool enableDigit() const { return Current().enableDigit; }
    [[nodiscard]] bool enableAds() const { return Current().enableAds; }
    [[nodiscard]] bool isVip() const { return Current().isVip; }
    [[nodiscard]] bool ratedGame() const { return Current().ratedGame; }

    void SetEnableVibrate(bool value);
    // Also sets the audio manager's sound volume to 1 or 0, after saving.
    void SetEnableSoundFx(bool value);
    // Also sets the audio manager's music volume to 1 or 0, after saving.
    void SetEnableMusic(bool value);
    // Runs OnEnableDigit(value) before saving.
    void SetEnableDigit(bool value);
    void SetEnableAds(bool value);
    void SetIsVip(bool value);
    void SetRatedGame(bool value);

    // Reads "SettingDataPath"; defaults, saved at once, when it is missing or unreadable.
    void Load();
    // Replaces the record (a restored backup) without saving.
    void Load(std::optional<SettingData> data);
    void Save();
    // Deletes "SettingDataPath"; the record in memory stays.
    void Clear();

    // Kept for the screens that listen; nothing raises them.
    DataChangeEvent OnEnableVibrateChange;
    DataChangeEvent OnEnableSoundFxChange;
    DataChangeEvent OnEnableMusicChange;
    std::function<void(bool)> OnEnableDigit;
    // The live record; empty until Load.
    std::optional<SettingData> settingData;

private:
    [[nodiscard]] const SettingData& Current() const;
    [[nodiscard]] SettingData& Record();
    void Write(bool SettingData::*member, bool value);

    bool loaded = false;
    bool warnedUnloaded = false;
};

}  // namespace game

/*
 * Holds the player's switches in memory and rewrites the whole record when a setter runs. Getters
 * read through a const path that falls back to a new player's values, while setters go through a
 * path that creates the record first if there is none. Saving is refused until one of the two
 * loads has run, so a load must come before changes that should last.
 */
#include "game/data/SettingManager.h"

#include "engine/core/Log.h"
#include "game/data/DataPersistent.h"
#include "game/ui/AudioManager.h"

namespace game {
namespace {
// Current hands out a reference, so the defaults need an object that outlives the call.
const SettingData kNewPlayer{};

// The audio manager's volumes follow the two sound switches.
void ApplySoundVolume(bool on) {
    if (AudioManager* audio = AudioManager::Instance()) audio->soundVolume = on ? 1.f : 0.f;
}
void ApplyMusicVolume(bool on) {
    if (AudioManager* audio = AudioManager::Instance()) audio->musicVolume = on ? 1.f : 0.f;
}
}  // namespace

void SettingManager::SetEnableVibrate(bool value) { Write(&SettingData::enableVibrate, value); }

void SettingManager::SetEnableSoundFx(bool value) {
    Write(&SettingData::enableSoundFx, value);
    ApplySoundVolume(value);
}

void SettingManager::SetEnableMusic(bool value) {
    Write(&SettingData::enableMusic, value);
    ApplyMusicVolume(value);
}

void SettingManager::SetEnableDigit(bool value) {
    // Set before the callback, so a listener that reads the switch back already sees the new
    // value.
    Record().enableDigit = value;
    if (OnEnableDigit) OnEnableDigit(value);
    Save();
}

void SettingManager::SetEnableAds(bool value) { Write(&SettingData::enableAds, value); }

void SettingManager::SetIsVip(bool value) { Write(&SettingData::isVip, value); }

void SettingManager::SetRatedGame(bool value) { Write(&SettingData::ratedGame, value); }

void SettingManager::Load() {
    // Must precede the Save below, which would otherwise refuse to store the new player's record.
    loaded = true;
    settingData = DataPersistent::ReadDataExist<SettingData>(SettingDataPath, true);
    if (settingData) return;
    settingData.emplace();
    Save();
}

void SettingManager::Load(std::optional<SettingData> data) {
    loaded = true;
    // An empty value is accepted: the switches then read as defaults, and the next setter builds a
    // record from them.
    settingData = std::move(data);
}

void SettingManager::Save() {
    if (!loaded) {
        // A record that was never loaded must not replace the player's file.
        if (!warnedUnloaded) eng::Log::Warning("SettingManager: changed before the player data was loaded; not saved");
        warnedUnloaded = true;
        return;
    }
    DataPersistent::SaveData(SettingDataPath, settingData, true);
}

void SettingManager::Clear() { DataPersistent::ClearData(SettingDataPath, true); }

const SettingData& SettingManager::Current() const { return settingData ? *settingData : kNewPlayer; }

SettingData& SettingManager::Record() {
    if (!settingData) settingData.emplace();
    return *settingData;
}

void SettingManager::Write(bool SettingData::*member, bool value) {
    Record().*member = value;
    Save();
}

}  // namespace game

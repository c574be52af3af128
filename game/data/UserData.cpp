/*
 * Carries the player's records between memory, the local files and one object in the cloud store.
 * A backup copies the live records into a bundle, encodes it and hands it to the store; a restore
 * takes the reverse path and may end in ApplyData. Both run as routines that wait on a shared
 * answer, which the store's completion fills in and marks finished last. ApplyData goes through
 * the files: it puts the bundle into the managers, has them save, then runs Init, which reads the
 * saved state back.
 */
#include "game/data/UserData.h"

#include <span>
#include <utility>

#include "engine/assets/Resources.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/routine/RoutineScheduler.h"
#include "game/core/SpawnPersistent.h"
#include "game/data/DataPersistent.h"
#include "game/data/SaveRecordCodec.h"
#include "game/data/TimeSchedule.h"
#include "game/data/UserProfileManager.h"
#include "game/services/ICloudStore.h"
#include "game/ui/AudioManager.h"

namespace game {

UserData* UserData::Spawn() { return SpawnPersistent<UserData>(kResourcePath); }

// A missing manager is skipped and the rest still load, so one gap in the authored object does not
// stop the start-up. ApplyData calls this again in mid-run, so the steps here have to bear being
// repeated.
void UserData::Init() {
    if (ItemManager* items = itemManager.Get()) items->Load();
    else eng::Log::Error("UserData: no item manager");
    if (LevelDataManager* levels = levelDataManager.Get()) levels->Load();
    else eng::Log::Error("UserData: no level data manager");
    if (SettingManager* settings = settingManager.Get()) settings->Load();
    else eng::Log::Error("UserData: no setting manager");
    if (AudioManager* audio = AudioManager::Instance()) audio->Init();
    if (TimeSchedule* schedule = TimeSchedule::Instance()) schedule->Init();
    if (UserProfileManager* profile = UserProfileManager::Instance()) profile->Init();
}

void UserData::Clear() {
    if (ItemManager* items = itemManager.Get()) items->Clear();
    if (SettingManager* settings = settingManager.Get()) settings->Clear();
    if (TimeSchedule* schedule = TimeSchedule::Instance()) schedule->Clear();
    if (UserProfileManager* profile = UserProfileManager::Instance()) profile->Clear();
}

// Without a setting manager the answer is the default that a fresh SettingData carries, the same
// value a record nobody has changed would give.
bool UserData::canAds() const {
    const SettingManager* settings = settingManager.Get();
    return settings ? settings->enableAds() : SettingData{}.enableAds;
}

eng::RoutineHandle UserData::BackupToServer(BackupDone OnComplete) {
    return eng::StartRoutine(*this, IEBackupToServer(std::move(OnComplete)));
}

eng::RoutineHandle UserData::RestoreFromServer(RestoreDone OnComplete, bool autoApply) {
    return eng::StartRoutine(*this, IERestoreFromServer(std::move(OnComplete), autoApply));
}

eng::Routine UserData::IEBackupToServer(BackupDone OnComplete) {
    // Shared with the store's completion, which may come after this routine was stopped.
    auto answer = std::make_shared<CloudAnswer>();
    // With no cloud store the completion runs inside this call, so `finished` is already true when
    // the wait below first tests it and the routine still ends normally.
    PushBytes(CurrentBundle(), tempPathForAllData, [answer](bool success) {
        answer->success = success;
        answer->finished = true;
    });
    // The wait captures a plain pointer, not a copy of the shared answer: a yielded wait is torn
    // down after this frame's locals, and the answer outlives the wait here anyway.
    const CloudAnswer* pending = answer.get();
    co_yield eng::WaitUntil([pending] { return pending->finished; });
    // The caller may pass an empty function; calling one would throw, hence the test.
    if (OnComplete) OnComplete(answer->success);
}

eng::Routine UserData::IERestoreFromServer(RestoreDone OnComplete, bool autoApply) {
    auto answer = std::make_shared<CloudAnswer>();
    // `success` and `bundle` are separate answers: true with no bundle means that bytes arrived
    // but did not decode.
    GetStream(tempPathForAllData, [answer](bool success, std::optional<UserDataStructure> bundle) {
        answer->success = success;
        answer->bundle = std::move(bundle);
        answer->finished = true;
    });
    // The wait captures a plain pointer, not a copy of the shared answer: a yielded wait is torn
    // down after this frame's locals, and the answer outlives the wait here anyway.
    const CloudAnswer* pending = answer.get();
    co_yield eng::WaitUntil([pending] { return pending->finished; });
    // The caller hears the result before anything is applied, so during this callback the managers
    // still hold the old local records.
    if (OnComplete) OnComplete(answer->success, answer->bundle);
    // Without `autoApply` the local data stays untouched, and the caller can pass the bundle it
    // was given to ApplyData later.
    if (!autoApply) co_return;
    // Bytes that did not read as a bundle leave the local data as it is.
    if (answer->bundle) ApplyData(*answer->bundle);
    else eng::Log::Warning("UserData: nothing to apply from the restored backup");
}

void UserData::ApplyData(const UserDataStructure& tmpData) {
    ItemManager* items = itemManager.Get();
    LevelDataManager* levels = levelDataManager.Get();
    SettingManager* settings = settingManager.Get();
    TimeSchedule* schedule = TimeSchedule::Instance();
    if (items) items->Load(tmpData.item);
    if (levels) levels->Load(tmpData.level);
    if (settings) settings->Load(tmpData.setting);
    // A bundle without timers leaves the running ones alone; one with timers replaces the whole
    // list, with no merging by id.
    if (schedule && tmpData.timeSchedule) schedule->scheduleTasks = *tmpData.timeSchedule;

    // The saves must come before Init below: it loads from storage again, and would bring back the
    // old records over the restored ones if these had not been written.
    if (items) items->Save();
    if (levels) levels->Save();
    if (settings) settings->Save();
    // The bundle carries no clocks: the local ones are written back beside the timers.
    if (schedule) schedule->Save();

    if (screens) screens->CloseCurrentPopup();
    // This also runs the profile's Init against the restored timers: if the restored UserPlayDay
    // timer has run out, the day count goes up by one here. The profile itself is not in the
    // bundle and stays the local one.
    Init();
    if (screens) screens->LoadScene(kMenuScene, true);
    else eng::Log::Warning("UserData: no screens to go back to the {} with; staying in this scene", kMenuScene);
}

// A part whose manager is missing stays absent instead of being filled with defaults, so a reader
// of the bundle can tell "not backed up" from "backed up with default values".
UserDataStructure UserData::CurrentBundle() const {
    UserDataStructure bundle;
    if (const ItemManager* items = itemManager.Get()) bundle.item = items->itemData;
    if (const LevelDataManager* levels = levelDataManager.Get()) bundle.level = levels->levelDatas;
    if (const SettingManager* settings = settingManager.Get()) bundle.setting = settings->settingData;
    if (const TimeSchedule* schedule = TimeSchedule::Instance()) bundle.timeSchedule = schedule->scheduleTasks;
    return bundle;
}

// `OnComplete` is called without a test, so it must not be empty. It may run before this returns,
// as it does when there is no store.
void UserData::PushBytes(const UserDataStructure& data, const std::string& name,
                         std::function<void(bool)> OnComplete) {
    if (!cloudStore) {
        eng::Log::Error("UserData: no cloud store to back {} up to", name);
        OnComplete(false);
        return;
    }
    // The record is turned into bytes during this call, so `data` may be a temporary, as it is in
    // the backup routine.
    cloudStore->Put(name, SaveRecordCodec::Encode(data), std::move(OnComplete));
}

void UserData::GetStream(const std::string& name,
                         std::function<void(bool, std::optional<UserDataStructure>)> OnComplete) {
    if (!cloudStore) {
        eng::Log::Error("UserData: no cloud store to restore {} from", name);
        OnComplete(false, std::nullopt);
        return;
    }
    // Three outcomes reach the caller: (false, none) when the store failed, (true, none) when the
    // bytes could not be read as a bundle, and (true, bundle). The lambda holds only the callback
    // and not `this`, so a late answer does not touch this object.
    cloudStore->Get(name, [done = std::move(OnComplete)](bool success, std::vector<std::uint8_t> bytes) {
        if (!success) return done(false, std::nullopt);
        done(true, DataPersistent::ReadDataExist<UserDataStructure>(std::span<const std::uint8_t>(bytes)));
    });
}

}  // namespace game

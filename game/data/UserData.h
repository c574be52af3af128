#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/core/Singleton.h"
#include "game/data/ItemManager.h"
#include "game/data/LevelDataManager.h"
#include "game/data/SettingManager.h"
#include "game/data/UserDataScreens.h"
#include "game/data/UserDataStructure.h"

namespace game {

class ICloudStore;

// The single way into the player's saved state: the item, level and settings managers live on
// its object (authored in assets/Resources/Managers/UserData.json) for the whole run, and `Init`
// loads everything once at start-up in a fixed order. It also backs the bundle of records up to
// the cloud store and restores it from there.
//
// There is no central save: each manager rewrites its own file after each change.
class UserData : public Singleton<UserData> {
public:
    static constexpr const char* kResourcePath = "Managers/UserData";
    // Where ApplyData ends.
    static constexpr const char* kMenuScene = "MenuScene";

    using BackupDone = std::function<void(bool success)>;
    using RestoreDone = std::function<void(bool success, const std::optional<UserDataStructure>& bundle)>;

    // A copy of the user-data prefab that survives scene loads; none when it cannot be loaded.
    [[nodiscard]] static UserData* Spawn();

    // Loads, in this order: items, levels, settings, the audio switches, the time schedule and the
    // profile (whose day counter needs the schedule).
    void Init();
    // Deletes the item, settings, schedule and profile files; the records in memory stay.
    void Clear();

    // Uploads the live records as one object; OnComplete(success) when the store has answered.
    eng::RoutineHandle BackupToServer(BackupDone OnComplete);
    // Downloads the bundle; OnComplete(success, bundle or none), then applies it when `autoApply`
    // and a bundle came.
    eng::RoutineHandle RestoreFromServer(RestoreDone OnComplete, bool autoApply);
    // Replaces the local records with the bundle's, saves them, closes the open popup, loads
    // everything again and goes back to the menu.
    void ApplyData(const UserDataStructure& tmpData);

    // Advertising may be shown.
    [[nodiscard]] bool canAds() const;

    // The store the backup goes to; without one a backup or restore fails at once.
    void SetCloudStore(std::shared_ptr<ICloudStore> store) { cloudStore = std::move(store); }
    // The popup manager and loader ApplyData closes the popup and changes the scene with; without
    // them it stays in the current scene.
    void SetScreens(std::shared_ptr<UserDataScreens> userDataScreens) { screens = std::move(userDataScreens); }

    eng::Ref<ItemManager> itemManager;
    eng::Ref<LevelDataManager> levelDataManager;
    eng::Ref<SettingManager> settingManager;
    std::string tempPathForAllData = "tmp_all_data";

private:
    // The answer of one cloud call: set by the store's completion, read by the waiting routine.
    struct CloudAnswer {
        bool finished = false;
        bool success = false;
        std::optional<UserDataStructure> bundle;
    };

    eng::Routine IEBackupToServer(BackupDone OnComplete);
    eng::Routine IERestoreFromServer(RestoreDone OnComplete, bool autoApply);
    [[nodiscard]] UserDataStructure CurrentBundle() const;
    void PushBytes(const UserDataStructure& data, const std::string& name, std::function<void(bool)> OnComplete);
    void GetStream(const std::string& name, std::function<void(bool, std::optional<UserDataStructure>)> OnComplete);

    std::shared_ptr<ICloudStore> cloudStore;
    std::shared_ptr<UserDataScreens> screens;
};

}  // namespace game

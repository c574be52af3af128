/*
 * Runs one backup or restore to its end and turns the result into a printed line and an exit
 * status. Run prepares UserData, gives it the store that StoreFor picks for PlayerId, and starts
 * the operation. The operations report through callbacks, so RunUntil steps frames until a
 * callback sets the finished flag. StoreFor and PlayerId also stand alone for callers that need
 * the same choice of store or player.
 */
#include "game/services/CloudCommand.h"

#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>

#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "game/data/DataPersistent.h"
#include "game/data/FacebookUserData.h"
#include "game/data/UserData.h"
#include "game/services/LocalFolderCloudStore.h"
#include "game/services/WebDavCloudStore.h"

namespace game {
namespace {

// Steps frames until `finished`; every request has its own timeout, the bound only guards a bug.
void RunUntil(eng::App& app, const bool& finished) {
    // The steady clock keeps the bound right when the system time is changed. If the bound is
    // reached, `ok` is still false and the caller reports a failure.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    while (!finished && std::chrono::steady_clock::now() < giveUp) {
        app.RunFixed(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

int Outcome(const std::string& operation, bool ok, const std::string& detail) {
    std::printf("cloud %s: %s%s\n", operation.c_str(), ok ? "done" : "failed", detail.c_str());
    std::fflush(stdout);
    return ok ? 0 : 1;
}

int Backup(eng::App& app, UserData& data) {
    bool finished = false, ok = false;
    data.BackupToServer([&](bool success) {
        ok = success;
        finished = true;
    });
    RunUntil(app, finished);
    return Outcome("backup", ok, ok ? "" : " (see the log)");
}

int Restore(eng::App& app, UserData& data) {
    bool finished = false, ok = false;
    std::optional<UserDataStructure> bundle;
    data.RestoreFromServer(
        [&](bool success, const std::optional<UserDataStructure>& b) {
            ok = success;
            // Copied, because the bundle is used after the callback has returned.
            bundle = b;
            finished = true;
        },
        false);
    RunUntil(app, finished);
    if (!ok) return Outcome("restore", false, " (see the log)");
    // Nothing local is touched unless the whole backup read as one bundle.
    if (!bundle) return Outcome("restore", false, ": the backup is not a readable save bundle");
    // The restore call only delivers the bundle to the callback; writing it into the player's data
    // is this separate step.
    data.ApplyData(*bundle);
    return Outcome("restore", true, "");
}

}  // namespace

std::string CloudCommand::PlayerId() {
    const auto profile = DataPersistent::ReadDataExist<FacebookUserData>("FacebookUserDataPath", true);
    // A saved id that ICloudStore::IsSafeName rejects is passed over, and the player counts as
    // local.
    if (profile && profile->id && ICloudStore::IsSafeName(*profile->id)) return *profile->id;
    return "local-" + eng::Platform::DeviceUniqueIdentifier();
}

std::shared_ptr<ICloudStore> CloudCommand::StoreFor(const ServicesConfig& config, const std::string& playerId) {
    if (config.cloud.Configured()) return std::make_shared<WebDavCloudStore>(config.cloud, playerId);
    return std::make_shared<LocalFolderCloudStore>(std::filesystem::path(DataPersistent::PersistentDataPath()) / "cloud",
                                                   playerId);
}

int CloudCommand::Run(eng::App& app, const std::string& operation, const ServicesConfig& config) {
    UserData* data = UserData::Spawn();
    if (!data) return Outcome(operation, false, ": Managers/UserData is missing");
    // Init and the store both have to be in place before Backup or Restore starts.
    data->Init();
    data->SetCloudStore(StoreFor(config, PlayerId()));
    // Anything other than "backup" runs a restore.
    return operation == "backup" ? Backup(app, *data) : Restore(app, *data);
}

}  // namespace game

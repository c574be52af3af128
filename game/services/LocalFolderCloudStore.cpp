/*
 * Keeps a player's cloud objects as plain files. Put and Get both turn the name into a path with
 * ObjectPath, treat an empty path as a refusal, log failures, and answer before they return.
 */
#include "game/services/LocalFolderCloudStore.h"

#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "game/data/SaveFile.h"

namespace game {

LocalFolderCloudStore::LocalFolderCloudStore(std::filesystem::path root, std::string playerId)
    : root(std::move(root)), playerId(std::move(playerId)) {}

std::filesystem::path LocalFolderCloudStore::ObjectPath(const std::string& name) const {
    // Both parts are checked because joining an absolute path or ".." would lead out of the
    // player's folder. Player "p1" and object "tmp_all_data" give ROOT/UserData/p1/tmp_all_data.
    if (!IsSafeName(name) || !IsSafeName(playerId)) return {};
    return root / "UserData" / playerId / name;
}

void LocalFolderCloudStore::Put(const std::string& name, std::vector<std::uint8_t> bytes, PutDone done) {
    const std::filesystem::path file = ObjectPath(name);
    bool stored = false;
    if (file.empty()) {
        eng::Log::Error("Cloud upload of '{}' refused: not a safe object name or player id", name);
    } else {
        std::error_code ec;
        // The player's folder may not exist before the first upload. The error_code overload
        // reports failure without throwing.
        std::filesystem::create_directories(file.parent_path(), ec);
        std::string failure;
        stored = SaveFile::WriteAtomically(file.string(), bytes, failure);
        if (!stored) eng::Log::Error("Cloud upload of {} failed: {}", file.string(), failure);
    }
    if (done) done(stored);
}

void LocalFolderCloudStore::Get(const std::string& name, GetDone done) {
    const std::filesystem::path file = ObjectPath(name);
    std::vector<std::uint8_t> bytes;
    bool fetched = false;
    if (file.empty()) {
        eng::Log::Error("Cloud download of '{}' refused: not a safe object name or player id", name);
    } else {
        std::string error;
        // Any status but Ok counts as a failure, so a missing object is answered like an
        // unreadable one, with no bytes.
        fetched = SaveFile::ReadAll(file.string(), bytes, error) == SaveFile::ReadStatus::Ok;
        if (!fetched) eng::Log::Error("Cloud download of {} failed: {}", file.string(), error);
    }
    if (done) done(fetched, fetched ? std::move(bytes) : std::vector<std::uint8_t>{});
}

}  // namespace game

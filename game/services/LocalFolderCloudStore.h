#pragma once
#include <filesystem>
#include <string>

#include "game/services/ICloudStore.h"

namespace game {

// A cloud store kept in a local folder: the player's objects are files under
// ROOT/UserData/PLAYER_ID/. Stands in for the online store until that client exists, and lets the
// backup and restore run for real in tests. Answers inside each call.
class LocalFolderCloudStore : public ICloudStore {
public:
    LocalFolderCloudStore(std::filesystem::path root, std::string playerId);

    void Put(const std::string& name, std::vector<std::uint8_t> bytes, PutDone done) override;
    void Get(const std::string& name, GetDone done) override;

    // The file of object `name`; empty when the name or the player id is not a safe path part.
    [[nodiscard]] std::filesystem::path ObjectPath(const std::string& name) const;

private:
    std::filesystem::path root;
    std::string playerId;
};

}  // namespace game

#pragma once
#include <memory>
#include <string>

#include "game/services/ICloudStore.h"
#include "game/services/ServicesConfig.h"

namespace eng {
class App;
}

namespace game {

// `prankster --cloud backup|restore`: one backup or restore of the player's data, for scripts and
// tests, through the same UserData calls the settings popup makes. The store is the configured
// WebDAV server, or without one the embedded folder store in the data folder; the player is the
// signed-in profile saved in the data folder, or this install's local player. Prints one line of
// outcome; the exit status is 0 on success and 1 on failure.
class CloudCommand {
public:
    [[nodiscard]] static int Run(eng::App& app, const std::string& operation, const ServicesConfig& config);

    // The store the player's backups go to under `config` (see above).
    [[nodiscard]] static std::shared_ptr<ICloudStore> StoreFor(const ServicesConfig& config,
                                                              const std::string& playerId);
    // The signed-in player's id, or "local-" and this install's device id.
    [[nodiscard]] static std::string PlayerId();
};

}  // namespace game

#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace game {

// Where one online service lives and how to sign in to it. An empty `url` means the service's
// embedded default, which needs no network.
struct ServiceEndpoint {
    std::string url;
    std::string user;
    std::string password;
    std::string token;

    [[nodiscard]] bool Configured() const { return !url.empty(); }
};

// The one file that points the online services somewhere: $XDG_CONFIG_HOME/prankster/services.json
// (by default ~/.config/prankster/services.json), described in the README. Without the file every
// service keeps its embedded default, so the game is whole offline. The file holds secrets: it is
// written owner-only (0600), a file others may read is refused, and nothing of it but the
// addresses ever reaches the log. Every address must pass the HTTP client's rule (https, or plain
// http on this machine only); an unknown key, a bad address or a wrong type rejects the whole file.
class ServicesConfig {
public:
    ServiceEndpoint remoteConfig;
    ServiceEndpoint analytics;
    ServiceEndpoint ads;
    ServiceEndpoint cloud;
    ServiceEndpoint profile;
    // The house-ad network's test switches: every ad fails to load, or none is ever there.
    bool adsFail = false;
    bool adsNoFill = false;

    [[nodiscard]] static std::filesystem::path DefaultPath();
    // The file at `file`; none with `error` set when it exists but cannot be used, none with an
    // empty `error` when there is no file.
    [[nodiscard]] static std::optional<ServicesConfig> Load(const std::filesystem::path& file, std::string& error);
    // The file at DefaultPath(), or the embedded defaults (with the reason in the log).
    [[nodiscard]] static ServicesConfig LoadDefault();
    // Writes the file owner-only, creating its folder; false with `error` when it cannot.
    bool Save(const std::filesystem::path& file, std::string& error) const;
};

}  // namespace game

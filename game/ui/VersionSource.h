#pragma once
#include <string>

namespace game {

// Where the splash reads the newest published version and the store id from. This base gives the
// remote configuration's defaults (version 0, so no update is ever asked for, and this game's store
// id); the remote configuration client overrides it with fetched values.
class VersionSource {
public:
    static constexpr const char* kDefaultAppId = "com.prankster.game";

    virtual ~VersionSource() = default;
    // "android_version": the newest published build number.
    [[nodiscard]] virtual int GetVersion() const { return 0; }
    // "appid_android": the id the store page is opened for.
    [[nodiscard]] virtual std::string GetAppID() const { return kDefaultAppId; }
};

}  // namespace game

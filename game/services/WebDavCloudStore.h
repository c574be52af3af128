#pragma once
#include <string>

#include "game/services/ICloudStore.h"
#include "game/services/ServicesConfig.h"

namespace game {

// The cloud store on any WebDAV server: the player's objects are BASE/UserData/PLAYER_ID/NAME.
// An upload first makes the two folders (MKCOL; one already there is fine), PUTs the bytes under a
// temporary name beside the object and then MOVEs it over the object, so an upload cut off half way
// leaves the previous object whole. Downloads are refused beyond kMaxBytes. Requests run off the
// main thread; answers come in a later frame on the main thread.
class WebDavCloudStore : public ICloudStore {
public:
    static constexpr std::size_t kMaxBytes = std::size_t{16} << 20;

    // `server.url` is the WebDAV folder (ending in "/" or not); its user and password sign in.
    WebDavCloudStore(ServiceEndpoint server, std::string playerId, float timeoutSeconds = 20.f);

    void Put(const std::string& name, std::vector<std::uint8_t> bytes, PutDone done) override;
    void Get(const std::string& name, GetDone done) override;

    // The address of object `name`; empty when the name or the player id is not a safe path part.
    [[nodiscard]] std::string ObjectUrl(const std::string& name) const;

private:
    ServiceEndpoint server;
    std::string playerId;
    float timeoutSeconds;
};

}  // namespace game

/*
 * Stores and fetches a player's named objects through the asynchronous HTTP client. Put packs an
 * upload into a shared record and hands it to Send, which issues one request per step and starts
 * the next from the answer's callback, so the steps stay in order without anything waiting. Get
 * needs a single request. Both build their address with ObjectUrl, where an empty result means
 * refusal, and both report through a `done` callback that may be empty.
 */
#include "game/services/WebDavCloudStore.h"

#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/HttpClient.h"

namespace game {

namespace {

// Makes "dav" and "dav/" both come out as "dav/", so callers can append path parts directly.
std::string Folder(std::string url) {
    if (url.empty() || url.back() != '/') url += '/';
    return url;
}

// A non-empty error text wins over the status; otherwise the result reads like "HTTP status 507".
std::string Why(const eng::HttpResponse& answer) {
    return answer.error.empty() ? "HTTP status " + std::to_string(answer.status) : answer.error;
}

// One upload in flight. It owns copies of everything it needs, so it may outlive its store.
struct Upload {
    ServiceEndpoint server;
    std::string playerFolder;
    std::string object;
    std::string name;
    float timeoutSeconds = 0.f;
    std::vector<std::uint8_t> bytes;
    ICloudStore::PutDone done;
};

// Steps 0 and 1 make the folders, 2 uploads and 3 moves. The outer folder comes first because
// MKCOL does not create missing parents.
eng::HttpRequest StepRequest(const Upload& up, int step) {
    eng::HttpRequest r{.url = "", .user = up.server.user, .password = up.server.password,
                       .timeoutSeconds = up.timeoutSeconds};
    const std::string temporary = up.object + ".uploading";
    switch (step) {
        case 0: r.method = "MKCOL"; r.url = Folder(up.server.url) + "UserData/"; break;
        case 1: r.method = "MKCOL"; r.url = up.playerFolder; break;
        case 2: r.method = "PUT"; r.url = temporary; r.body = up.bytes; break;
        default:
            r.method = "MOVE";
            r.url = temporary;
            // Destination needs the object's full address, which is why `object` holds one and not
            // just the name. "Overwrite: T" lets the move replace an existing object.
            r.headers = {"Destination: " + up.object, "Overwrite: T"};
    }
    return r;
}

// The upload's four requests, one after the other: the two folders, the temporary copy, the move.
void Send(const std::shared_ptr<Upload>& up, int step) {
    eng::HttpRequest r = StepRequest(*up, step);
    // Copied before `r` is moved away, because the callback names the address when the step fails.
    const std::string url = r.url;
    // The captured `up` keeps the record alive between steps; it is released once no callback
    // holds it.
    eng::HttpClient::Request(std::move(r), [up, step, url](const eng::HttpResponse& answer) {
        // A folder that is already there answers 405 to MKCOL.
        const bool ok = answer.Ok() || (step < 2 && answer.error.empty() && answer.status == 405);
        // The first failure ends the chain, so a failed PUT never reaches the MOVE. The 405
        // exception covers steps 0 and 1 only; a 405 to the PUT or the MOVE is a failure.
        if (!ok) {
            eng::Log::Error("Cloud upload of {} failed at {}: {}", up->name, url, Why(answer));
            if (up->done) up->done(false);
        } else if (step < 3) {
            Send(up, step + 1);
        } else {
            eng::Log::Info("Finished uploading user data");
            if (up->done) up->done(true);
        }
    });
}

}  // namespace

WebDavCloudStore::WebDavCloudStore(ServiceEndpoint server, std::string playerId, float timeoutSeconds)
    : server(std::move(server)), playerId(std::move(playerId)), timeoutSeconds(timeoutSeconds) {}

std::string WebDavCloudStore::ObjectUrl(const std::string& name) const {
    // Both parts are joined into the path unescaped, so each must pass the name check first.
    if (!IsSafeName(name) || !IsSafeName(playerId)) return {};
    return Folder(server.url) + "UserData/" + playerId + "/" + name;
}

void WebDavCloudStore::Put(const std::string& name, std::vector<std::uint8_t> bytes, PutDone done) {
    if (ObjectUrl(name).empty()) {
        eng::Log::Error("Cloud upload of '{}' refused: not a safe object name or player id", name);
        // Answered in a later frame like every other outcome.
        eng::HttpClient::Request({.url = ""}, [done](const eng::HttpResponse&) { if (done) done(false); });
        return;
    }
    const std::string object = ObjectUrl(name);
    // Cuts the name off the end and keeps the slash: "dav/UserData/p1/save" with name "save" gives
    // "dav/UserData/p1/".
    const std::string playerFolder = object.substr(0, object.size() - name.size());
    // The values follow the field order of Upload. Three neighbouring fields are strings, so
    // swapping them would still compile.
    Send(std::make_shared<Upload>(
             Upload{server, playerFolder, object, name, timeoutSeconds, std::move(bytes), std::move(done)}),
         0);
}

void WebDavCloudStore::Get(const std::string& name, GetDone done) {
    const std::string url = ObjectUrl(name);
    // There is no return here: the request goes on with an empty address, so the refusal reaches
    // `done` through the same callback as other failures.
    if (url.empty()) eng::Log::Error("Cloud download of '{}' refused: not a safe object name or player id", name);
    // kMaxBytes is 16 << 20, or 16777216 bytes.
    eng::HttpRequest r{.url = url, .user = server.user, .password = server.password, .timeoutSeconds = timeoutSeconds,
                       .maxBytes = kMaxBytes};
    eng::HttpClient::Request(std::move(r), [name, done = std::move(done)](const eng::HttpResponse& answer) {
        if (!answer.Ok()) {
            eng::Log::Error("{} file: {}", Why(answer), name);
            if (done) done(false, {});
            return;
        }
        eng::Log::Info("Finished download user data to memory");
        if (done) done(true, answer.body);
    });
}

}  // namespace game

/*
 * Fetches one JSON object of tunable values and serves typed lookups from it. FetchDataAsync hands
 * the answer to FetchComplete, which activates the body or else falls back to the cache file. The
 * getters go through Value, which finds nothing until IsInit is set, so callers get their own
 * defaults until then.
 */
#include "game/services/FirebaseRemote.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/HttpClient.h"

namespace game {

FirebaseRemote::FirebaseRemote(ServiceEndpoint server, std::filesystem::path cacheFile)
    : server(std::move(server)), cacheFile(std::move(cacheFile)) {}

void FirebaseRemote::FetchDataAsync() {
    if (!server.Configured()) {
        // The embedded default: the in-code values, and nothing better will come this run.
        FetchDone = true;
        return;
    }
    eng::HttpRequest r{.url = server.url, .user = server.user, .password = server.password, .bearerToken = server.token,
                       .timeoutSeconds = 10.f, .maxBytes = std::size_t{256} << 10};
    eng::HttpClient::Request(std::move(r), [this, token = std::weak_ptr<bool>(alive)](const eng::HttpResponse& answer) {
        if (token.expired()) return;
        // A failed answer is passed on with an empty body, which sends FetchComplete to the cache.
        FetchComplete(answer.status, answer.error, answer.Ok() ? answer.BodyText() : std::string{});
    });
}

void FirebaseRemote::FetchComplete(long status, const std::string& error, const std::string& body) {
    if (!error.empty() || status < 200 || status >= 300) eng::Log::Info("Fetch encountered an error.");
    else eng::Log::Info("Fetch completed successfully!");
    // The body decides, not the status logged above: an answer of "[1,2]" parses but is no object,
    // so the cache is tried. Caching after Activate keeps refused text from replacing the last
    // good file.
    if (!body.empty() && Activate(body)) {
        std::string failure;
        if (!eng::AtomicFile::Write(cacheFile, body, failure)) eng::Log::Warning("Remote values not cached: {}", failure);
        IsInit = true;
        eng::Log::Info("Remote data loaded and ready (last fetch time {}).", "now");
        eng::Log::Info("---------------- Firebase Remote Init success ---------------");
    } else {
        eng::Log::Info("Fetch failed for unknown reason");
        std::ifstream in(cacheFile);
        std::stringstream cached;
        cached << in.rdbuf();
        if (in && Activate(cached.str())) {
            IsInit = true;
            eng::Log::Info("Remote data from the last good fetch");
        }
    }
    // Set last on both paths, so code that sees FetchDone finds IsInit already settled.
    FetchDone = true;
}

// With exceptions turned off, bad text comes back as a discarded value. `values` changes only
// after both checks, so refused text leaves the earlier values alone.
bool FirebaseRemote::Activate(const std::string& text) {
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return false;
    values = std::move(parsed);
    return true;
}

// The pointer leads into `values` and holds only until the next Activate.
const nlohmann::json* FirebaseRemote::Value(const std::string& key) const {
    if (!IsInit) return nullptr;
    const auto it = values.find(key);
    return it == values.end() ? nullptr : &*it;
}

float FirebaseRemote::GetFloatValue(const std::string& key, double defaultValue) const {
    const nlohmann::json* v = Value(key);
    return static_cast<float>(v && v->is_number() ? v->get<double>() : defaultValue);
}

// Fractions are cut off, so 2.9 gives 2. A JSON true is not a number and gives the default.
std::int64_t FirebaseRemote::GetIntValue(const std::string& key, std::int64_t defaultValue) const {
    const nlohmann::json* v = Value(key);
    return v && v->is_number() ? static_cast<std::int64_t>(v->get<double>()) : defaultValue;
}

std::string FirebaseRemote::GetStringValue(const std::string& key, const std::string& defaultValue) const {
    const nlohmann::json* v = Value(key);
    return v && v->is_string() ? v->get<std::string>() : defaultValue;
}

// Takes a JSON boolean, or a number where 0 is false and anything else true; other types give the
// default.
bool FirebaseRemote::GetBooleanValue(const std::string& key, bool defaultValue) const {
    const nlohmann::json* v = Value(key);
    if (v && v->is_boolean()) return v->get<bool>();
    return v && v->is_number() ? v->get<double>() != 0.0 : defaultValue;
}

}  // namespace game

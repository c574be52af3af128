/*
 * Turns the services settings file into a ServicesConfig and back again. Loading goes from the
 * path through a check of the permission bits to a strict JSON conversion, whose helpers report a
 * problem by throwing; Load turns those exceptions into an error text. LoadDefault falls back to a
 * default-constructed config on either kind of empty result and logs only when there is a reason.
 * FromJson and Save each pair a slot table with a name table by index, so a new service needs the
 * same position in both tables of both functions.
 */
#include "game/services/ServicesConfig.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/platform/HttpClient.h"

namespace game {
namespace {

using nlohmann::json;

// Reads one service's block; throws a message naming the key when it is not as documented.
ServiceEndpoint ReadEndpoint(const json& block, const std::string& name) {
    if (!block.is_object()) throw std::runtime_error("\"" + name + "\" must be an object");
    ServiceEndpoint e;
    // The type is checked before the name, so an unknown key holding a number is reported as "must
    // be text", not as unknown.
    for (const auto& [key, value] : block.items()) {
        if (!value.is_string()) throw std::runtime_error("\"" + name + "." + key + "\" must be text");
        if (key == "url") e.url = value.get<std::string>();
        else if (key == "user") e.user = value.get<std::string>();
        else if (key == "password") e.password = value.get<std::string>();
        else if (key == "token") e.token = value.get<std::string>();
        else throw std::runtime_error("unknown key \"" + name + "." + key + "\"");
    }
    // A block without an address is accepted and keeps its other fields, but Configured() stays
    // false for it; there is no address to check.
    if (e.url.empty()) return e;
    if (const std::string problem = eng::HttpClient::UrlProblem(e.url); !problem.empty())
        throw std::runtime_error("\"" + name + ".url\" " + e.url + ": " + problem);
    return e;
}

// An absent switch reads as false, while an explicit null is present but not a boolean and is
// refused.
bool ReadSwitch(const json& doc, const char* key) {
    if (!doc.contains(key)) return false;
    if (!doc.at(key).is_boolean()) throw std::runtime_error(std::string("\"") + key + "\" must be true or false");
    return doc.at(key).get<bool>();
}

ServicesConfig FromJson(const json& doc) {
    if (!doc.is_object()) throw std::runtime_error("the file must hold one JSON object");
    ServicesConfig c;
    ServiceEndpoint* const slots[] = {&c.remoteConfig, &c.analytics, &c.ads, &c.cloud, &c.profile};
    const char* const names[] = {"remote_config", "analytics", "ads", "cloud", "profile"};
    for (const auto& [key, value] : doc.items()) {
        const auto it = std::find(std::begin(names), std::end(names), key);
        // The position in `names` picks the slot: "analytics" is found at 1, so its block lands in
        // c.analytics. The two switches pass through here and are read after the loop.
        if (it != std::end(names)) *slots[it - std::begin(names)] = ReadEndpoint(value, key);
        else if (key != "ads_fail" && key != "ads_no_fill") throw std::runtime_error("unknown key \"" + key + "\"");
    }
    c.adsFail = ReadSwitch(doc, "ads_fail");
    c.adsNoFill = ReadSwitch(doc, "ads_no_fill");
    return c;
}

// Empty fields are left out; ReadEndpoint gives them back as empty strings, so the round trip
// loses nothing.
json EndpointJson(const ServiceEndpoint& e) {
    json j = json::object();
    if (!e.url.empty()) j["url"] = e.url;
    if (!e.user.empty()) j["user"] = e.user;
    if (!e.password.empty()) j["password"] = e.password;
    if (!e.token.empty()) j["token"] = e.token;
    return j;
}

}  // namespace

std::filesystem::path ServicesConfig::DefaultPath() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // A variable that is set but empty counts as unset. With neither variable usable the path
    // becomes relative to the working directory.
    if (xdg && *xdg) return std::filesystem::path(xdg) / "prankster" / "services.json";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".config" / "prankster" / "services.json";
}

std::optional<ServicesConfig> ServicesConfig::Load(const std::filesystem::path& file, std::string& error) {
    error.clear();
    struct stat info {};
    // `error` was cleared above, so leaving it empty here is what tells the caller "no file" apart
    // from "refused".
    if (::stat(file.c_str(), &info) != 0) return std::nullopt;
    // The mask covers every group and other bit: 0600 & 077 is 0 and passes, 0644 & 077 is 044 and
    // is refused.
    if ((info.st_mode & 077) != 0) {
        error = file.string() + " may be read by others; it holds secrets (chmod 600 it)";
        return std::nullopt;
    }
    // A file that cannot be opened yields empty text, which the parser rejects by throwing, so it
    // ends in the catch below with a reason.
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    try {
        return FromJson(json::parse(text.str()));
    } catch (const std::exception& e) {
        // Only the parser's or our own message: neither quotes a secret's value.
        error = file.string() + ": " + e.what();
        return std::nullopt;
    }
}

ServicesConfig ServicesConfig::LoadDefault() {
    const std::filesystem::path file = DefaultPath();
    std::string error;
    if (auto config = Load(file, error)) {
        eng::Log::Info("Online services from {}", file.string());
        return *config;
    }
    if (!error.empty()) eng::Log::Error("Online services stay offline: {}", error);
    return {};
}

bool ServicesConfig::Save(const std::filesystem::path& file, std::string& error) const {
    json doc = json::object();
    const ServiceEndpoint* const slots[] = {&remoteConfig, &analytics, &ads, &cloud, &profile};
    const char* const names[] = {"remote_config", "analytics", "ads", "cloud", "profile"};
    // Only slots with an address are written; a user, password or token set without a url is not
    // saved.
    for (size_t i = 0; i < std::size(slots); ++i)
        if (slots[i]->Configured()) doc[names[i]] = EndpointJson(*slots[i]);
    if (adsFail) doc["ads_fail"] = true;
    if (adsNoFill) doc["ads_no_fill"] = true;
    std::error_code ec;
    // With `ec` a failure here does not throw; a folder that is still missing makes the open below
    // fail, and that is what gets reported.
    std::filesystem::create_directories(file.parent_path(), ec);
    const std::string text = doc.dump(2) + "\n";
    // Created owner-only from the first byte, never widened afterwards.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    // The mode given to open counts only for a newly created file, so fchmod narrows one that
    // already existed, and does so before the text is written. A short write counts as a failure
    // too.
    if (fd < 0 || ::fchmod(fd, 0600) != 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
        error = "cannot write " + file.string();
        if (fd >= 0) ::close(fd);
        return false;
    }
    return ::close(fd) == 0;
}

}  // namespace game

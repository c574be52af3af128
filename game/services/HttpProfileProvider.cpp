/*
 * Signs the player in by fetching a profile over HTTP and remembers success as a preference.
 * SignIn is built on RequestProfile, which sends the request and passes the body to ParseProfile;
 * only SignIn and SignOut write the mark. IsSignedIn reads that mark alone and does not ask the
 * endpoint.
 */
#include "game/services/HttpProfileProvider.h"

#include <nlohmann/json.hpp>

#include <utility>

#include "engine/platform/HttpClient.h"
#include "engine/platform/Preferences.h"
#include "game/services/ICloudStore.h"

namespace game {
namespace {

std::optional<std::string> Text(const nlohmann::json& object, const char* key) {
    if (!object.is_object() || !object.contains(key) || !object[key].is_string()) return std::nullopt;
    return object[key].get<std::string>();
}

}  // namespace

HttpProfileProvider::HttpProfileProvider(ServiceEndpoint endpoint) : endpoint(std::move(endpoint)) {}

bool HttpProfileProvider::IsSignedIn() const { return eng::Preferences::Shared().GetInt(kSignedInKey, 0) == 1; }

std::optional<SignInProfile> HttpProfileProvider::ParseProfile(const std::string& text, std::string& error) {
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    const std::optional<std::string> id = Text(doc, "id");
    if (!id) {
        // Text finds no id in a discarded document either, so the two causes are told apart here
        // for the message.
        error = doc.is_discarded() ? "the profile is not JSON" : "the profile has no id";
        return std::nullopt;
    }
    // The id names the player's cloud folder, so it must be one safe path part.
    if (!ICloudStore::IsSafeName(*id)) {
        error = "the profile id cannot name a cloud folder";
        return std::nullopt;
    }
    SignInProfile profile{.id = *id, .name = Text(doc, "name").value_or("")};
    // Only "picture" needs checking here, as Text itself copes with "data" not being an object and
    // leaves the address absent.
    if (doc.contains("picture") && doc["picture"].is_object() && doc["picture"].contains("data"))
        profile.pictureUrl = Text(doc["picture"]["data"], "url");
    return profile;
}

void HttpProfileProvider::RequestProfile(ProfileDone done) {
    eng::HttpRequest r{.url = endpoint.url, .user = endpoint.user, .password = endpoint.password,
                       .bearerToken = endpoint.token, .timeoutSeconds = 10.f, .maxBytes = std::size_t{64} << 10};
    eng::HttpClient::Request(std::move(r), [done = std::move(done), token = std::weak_ptr<bool>(alive)](
                                               const eng::HttpResponse& answer) {
        // Once the provider is destroyed the answer is dropped and `done` is not called.
        if (token.expired()) return;
        if (!answer.Ok()) {
            // A response without an error text is reported by its status, such as "status 404".
            done(std::nullopt, answer.error.empty() ? "status " + std::to_string(answer.status) : answer.error);
            return;
        }
        std::string error;
        std::optional<SignInProfile> profile = ParseProfile(answer.BodyText(), error);
        done(std::move(profile), error);
    });
}

void HttpProfileProvider::SignIn(Done done) {
    RequestProfile([done = std::move(done)](std::optional<SignInProfile> profile, const std::string&) {
        eng::Preferences& preferences = eng::Preferences::Shared();
        // The mark is written on failure too, so a failed attempt signs out a player who was
        // signed in before. It is set before `done` runs, so a callback that asks IsSignedIn gets
        // the new state.
        preferences.SetInt(kSignedInKey, profile ? 1 : 0);
        preferences.Save();
        done(profile.has_value());
    });
}

void HttpProfileProvider::SignOut() {
    eng::Preferences& preferences = eng::Preferences::Shared();
    preferences.SetInt(kSignedInKey, 0);
    preferences.Save();
}

}  // namespace game

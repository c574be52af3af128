#pragma once
#include <memory>

#include "game/services/ISignInProvider.h"
#include "game/services/ServicesConfig.h"

namespace game {

// Sign-in against the profile endpoint of services.json: the endpoint answers a GET, made with
// the configured token (or user and password), with {"id", "name", "picture": {"data": {"url"}}}.
// Signing in is one profile request that succeeds; the signed-in mark is kept in the preference
// "profile_signed_in" so a restart stays signed in. The token goes to the HTTP client only.
class HttpProfileProvider : public ISignInProvider {
public:
    explicit HttpProfileProvider(ServiceEndpoint endpoint);

    [[nodiscard]] bool IsSignedIn() const override;
    void SignIn(Done done) override;
    void SignOut() override;
    void RequestProfile(ProfileDone done) override;

    // The profile in `text`; none with `error` set when it is not one (no id, or an id that cannot
    // name a cloud folder).
    [[nodiscard]] static std::optional<SignInProfile> ParseProfile(const std::string& text, std::string& error);
    static constexpr const char* kSignedInKey = "profile_signed_in";

private:
    ServiceEndpoint endpoint;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace game

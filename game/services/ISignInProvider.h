#pragma once
#include <functional>
#include <optional>
#include <string>

namespace game {

// The public profile a sign-in provider answers with.
struct SignInProfile {
    std::string id;
    std::string name;
    // Absent when the profile has no picture.
    std::optional<std::string> pictureUrl;
};

// Who the player is signed in as: the social sign-in of the game behind one interface, so the
// profile endpoint of services.json and the local named profile work the same way for the
// sign-in manager. Answers come on the main thread, never inside the call.
class ISignInProvider {
public:
    using Done = std::function<void(bool ok)>;
    using ProfileDone = std::function<void(std::optional<SignInProfile> profile, const std::string& error)>;

    virtual ~ISignInProvider() = default;

    [[nodiscard]] virtual bool IsSignedIn() const = 0;
    virtual void SignIn(Done done) = 0;
    virtual void SignOut() = 0;
    // The profile request: id, name and picture of the signed-in player.
    virtual void RequestProfile(ProfileDone done) = 0;
    // Runs answers the provider keeps for the next frame; the sign-in manager calls it every frame.
    virtual void Tick() {}
};

}  // namespace game

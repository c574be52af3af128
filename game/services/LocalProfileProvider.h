#pragma once
#include <deque>
#include <functional>
#include <string>

#include "game/services/ISignInProvider.h"

namespace game {

// The sign-in with no network: a local profile the player names. Its id is "local-" + the
// device's id, the name is the one the player gave (kept in the preference "local_profile_name"),
// and it has no picture. Signing in needs a name; answers come on the next Tick.
class LocalProfileProvider : public ISignInProvider {
public:
    [[nodiscard]] bool IsSignedIn() const override;
    void SignIn(Done done) override;
    void SignOut() override;
    void RequestProfile(ProfileDone done) override;
    void Tick() override;

    // The name the player chose; false (nothing kept) for an empty or over-long name.
    bool SetName(const std::string& name);
    [[nodiscard]] static std::string Name();

    static constexpr const char* kNameKey = "local_profile_name";
    static constexpr const char* kSignedInKey = "local_profile_signed_in";
    static constexpr std::size_t kMaxNameLength = 40;

private:
    std::deque<std::function<void()>> pending;
};

}  // namespace game

/*
 * Provides a sign-in that lives in the shared preferences: a name and a signed-in mark. State
 * changes take effect at once, while answers wait in `pending` until Tick runs them.
 */
#include "game/services/LocalProfileProvider.h"

#include <utility>

#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"

namespace game {

bool LocalProfileProvider::IsSignedIn() const {
    return eng::Preferences::Shared().GetInt(kSignedInKey, 0) == 1 && !Name().empty();
}

std::string LocalProfileProvider::Name() { return eng::Preferences::Shared().GetString(kNameKey, ""); }

bool LocalProfileProvider::SetName(const std::string& name) {
    // size() counts bytes, not letters: 20 letters of two bytes each in UTF-8 already reach the
    // limit of 40.
    if (name.empty() || name.size() > kMaxNameLength) return false;
    eng::Preferences::Shared().SetString(kNameKey, name);
    return eng::Preferences::Shared().Save();
}

void LocalProfileProvider::SignIn(Done done) {
    const bool ok = !Name().empty();
    eng::Preferences::Shared().SetInt(kSignedInKey, ok ? 1 : 0);
    eng::Preferences::Shared().Save();
    pending.push_back([done = std::move(done), ok] { done(ok); });
}

void LocalProfileProvider::SignOut() {
    eng::Preferences::Shared().SetInt(kSignedInKey, 0);
    eng::Preferences::Shared().Save();
}

void LocalProfileProvider::RequestProfile(ProfileDone done) {
    pending.push_back([done = std::move(done)] {
        // The name is read when Tick runs this, so a change made after the request is included;
        // SignIn instead settles its result at the call.
        if (Name().empty()) return done(std::nullopt, "the local profile has no name");
        done(SignInProfile{.id = "local-" + eng::Platform::DeviceUniqueIdentifier(), .name = Name()}, "");
    });
}

void LocalProfileProvider::Tick() {
    std::deque<std::function<void()>> now;
    now.swap(pending);
    for (auto& answer : now) answer();
}

}  // namespace game

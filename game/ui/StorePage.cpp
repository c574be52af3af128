/*
 * Builds a store address from a plain app id and logs it; an id holding '&' or '/' gives an empty
 * address, which Open reports as a refusal.
 */
#include "game/ui/StorePage.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"

namespace game {

std::string StorePage::Address(const std::string& appId) {
    // The empty test is needed because all_of is true for an empty range; unsigned char keeps
    // isalnum defined for bytes above 127.
    const bool plain = !appId.empty() && std::all_of(appId.begin(), appId.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '_';
    });
    return plain ? "https://play.google.com/store/apps/details?id=" + appId : std::string();
}

bool StorePage::Open(const std::string& appId) {
    const std::string address = Address(appId);
    if (address.empty()) {
        eng::Log::Warning("The store page is not opened: '{}' is not an app id", appId);
        return false;
    }
    eng::Log::Info("Store page: {}", address);
    return true;
}

}  // namespace game

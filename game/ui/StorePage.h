#pragma once
#include <string>

namespace game {

// Opens the store page of an app. A desktop build has no store to hand over to, so it writes the
// page's address to the log; the id is checked first, since it comes from remote configuration.
class StorePage {
public:
    // The store's details address for `appId`; empty when the id is not a plain package name
    // (letters, digits, '.', '_').
    [[nodiscard]] static std::string Address(const std::string& appId);
    // Returns whether the page was opened (here: named in the log).
    static bool Open(const std::string& appId);
};

}  // namespace game

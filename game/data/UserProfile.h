#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace game {

// The player profile saved in "UserProfileManagerDataPath": a name and the number of days on
// which the game was started. A null name stays null.
struct UserProfile {
    std::optional<std::string> playerName = std::string("NoName");
    std::int32_t day = 1;

    [[nodiscard]] bool operator==(const UserProfile&) const = default;
};

}  // namespace game

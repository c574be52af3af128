#pragma once
#include <optional>
#include <string>

namespace game {

// The signed-in social profile saved in "FacebookUserDataPath". Members in their stored order,
// each possibly null; the avatar picture is kept in its own file, not here.
struct FacebookUserData {
    std::optional<std::string> id;
    std::optional<std::string> name;
    std::optional<std::string> avatarUrl;

    [[nodiscard]] bool operator==(const FacebookUserData&) const = default;
};

}  // namespace game

#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The signed-in player's folder in a cloud file store: whole objects by name, sent and fetched in
// the background. The player data's backup and restore go through it ("tmp_all_data"). Each call
// answers exactly once, on the main thread, either inside the call or in a later frame.
class ICloudStore {
public:
    using PutDone = std::function<void(bool success)>;
    using GetDone = std::function<void(bool success, std::vector<std::uint8_t> bytes)>;

    virtual ~ICloudStore() = default;

    // Stores `bytes` as the object `name`, replacing an older one; done(false) when it failed.
    virtual void Put(const std::string& name, std::vector<std::uint8_t> bytes, PutDone done) = 0;
    // Fetches the object `name`; done(false, {}) when it is missing or the fetch failed.
    virtual void Get(const std::string& name, GetDone done) = 0;

    // Object names and player ids become path parts of the store: one non-empty part of letters,
    // digits, '_', '-' and '.', and not "." or "..".
    [[nodiscard]] static bool IsSafeName(std::string_view name);
};

}  // namespace game

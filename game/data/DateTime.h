#pragma once
#include <cstdint>

namespace game {

// A calendar moment as the save files store it: 100-nanosecond ticks since 0001-01-01 in the low
// 62 bits and the kind (unspecified, UTC or local) in the top two. Kept as that one raw number so
// a stored moment goes back to the file unchanged.
struct DateTime {
    enum class Kind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

    static constexpr std::int64_t kMaxTicks = 3155378975999999999;  // 9999-12-31 23:59:59.9999999
    static constexpr std::uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFull;

    std::uint64_t dateData = 0;

    // `kind` is the two stored bits: 0 unspecified, 1 UTC, 2 local (3 is a local time that falls
    // in a daylight-saving overlap).
    [[nodiscard]] static constexpr DateTime FromTicks(std::int64_t ticks, int kind) {
        return {(static_cast<std::uint64_t>(ticks) & kTicksMask) | (static_cast<std::uint64_t>(kind & 3) << 62)};
    }

    [[nodiscard]] constexpr std::int64_t Ticks() const { return static_cast<std::int64_t>(dateData & kTicksMask); }
    [[nodiscard]] constexpr int KindBits() const { return static_cast<int>(dateData >> 62); }
    [[nodiscard]] constexpr bool IsValid() const { return Ticks() <= kMaxTicks; }

    [[nodiscard]] bool operator==(const DateTime&) const = default;
};

}  // namespace game

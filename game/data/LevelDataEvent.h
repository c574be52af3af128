#pragma once
#include <cstdint>

namespace game {

// Attempts left for an event level, saved inside LevelDatas. Kept in the file; nothing creates one.
struct LevelDataEvent {
    std::int32_t AttemptFreeRemain = 0;
    std::int32_t AttemptPremiumRemain = 0;

    [[nodiscard]] bool operator==(const LevelDataEvent&) const = default;
};

}  // namespace game

#pragma once
#include <cstdint>

namespace game {

// One level's results, saved inside LevelDatas ("LevelDataPath"). Members in their stored order.
struct LevelData {
    std::int32_t level = 0;                // the level index
    std::int32_t star = 0;                 // best star count
    std::int32_t failedCount = 0;          // losses in total
    std::int32_t continueFailedCount = 0;  // losses since the last win
    std::int32_t winCount = 0;
    std::int32_t firstWinCount = 0;  // losses before the first win, set at that win

    [[nodiscard]] bool operator==(const LevelData&) const = default;
};

}  // namespace game

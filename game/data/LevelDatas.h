#pragma once
#include "game/data/LevelData.h"
#include "game/data/LevelDataEvent.h"
#include "game/data/SaveList.h"

#include <cstdint>
#include <optional>

namespace game {

// The level progress record saved in "LevelDataPath": the level being played, the highest one
// unlocked and one result per level reached. Members in their stored order; a list may be absent
// (null) in a file.
struct LevelDatas {
    std::int32_t _playingLevel = 0;
    std::int32_t _highestLevel = 0;
    std::optional<SaveList<LevelData>> levelDatas = SaveList<LevelData>{};
    std::optional<SaveList<LevelDataEvent>> levelDatasEvent = SaveList<LevelDataEvent>{};

    [[nodiscard]] bool operator==(const LevelDatas&) const = default;
};

}  // namespace game

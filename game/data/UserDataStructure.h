#pragma once
#include "game/data/ItemData.h"
#include "game/data/LevelDatas.h"
#include "game/data/ScheduleTask.h"
#include "game/data/SettingData.h"

#include <optional>

namespace game {

// The bundle backed up to the cloud store as "tmp_all_data": the item, level and settings records
// and the running timers, in their stored order. Any part may be absent (null).
struct UserDataStructure {
    std::optional<ItemData> item;
    std::optional<LevelDatas> level;
    std::optional<SettingData> setting;
    std::optional<ScheduleTaskList> timeSchedule;

    [[nodiscard]] bool operator==(const UserDataStructure&) const = default;
};

}  // namespace game

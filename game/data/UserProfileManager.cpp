/*
 * Keeps the count of days played: Init reads or creates the record, then lets the schedule's timer
 * decide whether to add a day.
 */
#include "game/data/UserProfileManager.h"

#include <cstdint>

#include "game/data/DataPersistent.h"
#include "game/data/TimeSchedule.h"

namespace game {
void UserProfileManager::Init() {
    userProfile = DataPersistent::ReadDataExist<UserProfile>(UserProfileManagerDataPath, true);
    // A new record goes on to the timer check too, so its day 1 becomes 2 at once if the timer has
    // already run out.
    if (!userProfile) {
        userProfile.emplace();
        Save();
    }
    ScheduleTask* playDay = scheduleTask();
    // The sum below is done unsigned because signed overflow is undefined.
    if (!playDay || !playDay->IsFinished()) return;
    // However many periods have passed, it is one more day on which the game was started.
    userProfile->day = static_cast<std::int32_t>(static_cast<std::uint32_t>(userProfile->day) + 1u);
    playDay->Start();
    Save();
}

void UserProfileManager::Save() { DataPersistent::SaveData(UserProfileManagerDataPath, userProfile, true); }

void UserProfileManager::Clear() { DataPersistent::ClearData(UserProfileManagerDataPath, true); }

ScheduleTask* UserProfileManager::scheduleTask() const {
    TimeSchedule* schedule = TimeSchedule::Instance();
    return schedule ? schedule->GetScheduleTask(ScheduleID::UserPlayDay) : nullptr;
}

}  // namespace game

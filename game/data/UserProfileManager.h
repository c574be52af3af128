#pragma once
#include <optional>

#include "game/core/Singleton.h"
#include "game/data/ScheduleTask.h"
#include "game/data/UserProfile.h"

namespace game {

// The player's profile: a name and the number of days on which the game was started, kept in
// "UserProfileManagerDataPath". A single instance on the user-data object; `UserData::Init` runs
// its `Init` after the time schedule, whose UserPlayDay timer decides when a new day has begun.
class UserProfileManager : public Singleton<UserProfileManager> {
public:
    static constexpr const char* UserProfileManagerDataPath = "UserProfileManagerDataPath";

    // Reads the profile (a new one, saved at once, when missing or unreadable); when the play-day
    // timer has run out, counts one more day, restarts the timer and saves.
    void Init();
    void Save();
    // Deletes "UserProfileManagerDataPath"; the record in memory stays.
    void Clear();

    // The UserPlayDay timer of the time schedule; none when there is no schedule or no such timer.
    // Looked up on every call: the schedule replaces its timers on load.
    [[nodiscard]] ScheduleTask* scheduleTask() const;

    // The live record; empty until Init.
    std::optional<UserProfile> userProfile;
};

}  // namespace game

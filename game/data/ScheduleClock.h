#pragma once
#include "game/data/DateTime.h"
#include "game/data/SaveDictionary.h"
#include "game/data/ScheduleID.h"

namespace game {

// The content of "TimeScheduleClock": for each reset clock, the next moment it is due.
using ScheduleClock = SaveDictionary<ScheduleID, DateTime>;

}  // namespace game

#pragma once
#include <cstdint>

namespace game {

// Identity of a real-time timer or reset clock. The numbers are stored in "TimeSchedulePath" and
// "TimeScheduleClock" and never change.
enum class ScheduleID : std::int32_t {
    IdleReward = 0,
    IdleReward_Vip = 1,
    DailyReward = 2,
    Basic_Chest = 3,
    Shop_Gem_Free = 4,
    Shop_Coin_Free = 5,
    Shop_Booster_Free = 6,
    Lucky_Spin_Free = 7,
    Special_Offers_Daily = 8,
    Special_Offers_Weekly = 9,
    Special_Offers_Hot_Deal_0 = 10,
    Special_Offers_Hot_Deal_1 = 11,
    Special_Offers_Hot_Deal_2 = 12,
    Special_Offers_Hot_Deal_3 = 13,
    Daily_Mission = 14,
    Weekly_Mission = 15,
    Weekly_Mission_Daily = 16,
    UserPlayDay = 17,
    PlayCard = 18,
    EventTowerTrainee = 19,
    EventTechFarm = 20,
    EventDailyQuest = 21,
    EventQuestJunior = 22,
    EventQuestMidlevel = 23,
    EventQuestSenior = 24,
    AdsRewardResetSchedule = 25,
    AdsRewardCoolDownSchedule = 26,
    ResetAdsHighBonus = 27,
    None = 9999,
};

}  // namespace game

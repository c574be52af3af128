/*
 * Defines the ids by which popups are opened, found and reported, with a table that pairs each id
 * with its name. PopupManager appends the name from PopupName to its path to load the resource, so
 * an enumerator, its string in the table and the resource must be renamed together.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "game/core/EnumUtil.h"

namespace game {

// Identity of every popup; the member's name is also the popup's resource name under "Popups/".
enum class PopupID : std::int32_t {
    // Values are written out and run from 0 to 37 without gaps, so adding a member does not shift
    // the others. A new one takes 38 and also needs a row in the table below, or PopupName returns
    // an empty string for it.
    PopupComingSoon = 0,
    PopupDailyGift = 1,
    PopupDailyMission = 2,
    PopupGameLose = 3,
    PopupGameWin = 4,
    PopupPause = 5,
    PopupQuitGame = 6,
    PopupRateGame = 7,
    PopupSetting = 8,
    PopupShop = 9,
    PopupUpdateGame = 10,
    PopupWarning = 11,
    PopupReborn = 12,
    PopupLeaderBoard = 13,
    PopupLeaderboardProfile = 14,
    PopupLoading = 15,
    PopupOpenChest = 16,
    PopupRewardDetail = 17,
    PopupSettingInGame = 18,
    PopupMessage = 19,
    PopupDailyReward = 20,
    PopupSpin = 21,
    PopupSpecialOffers = 22,
    PopupStarChest = 23,
    PopupIdleReward = 24,
    PopupEndLevel = 25,
    PopupRandomReward = 26,
    PopupBuyPlayTicket = 27,
    PopupConfirm = 28,
    PopupUnlock = 29,
    PopupAdsReward = 30,
    PopupBoosterIngame = 31,
    PopupTutorial = 32,
    PopupSkins = 33,
    PopupUnlockItem = 34,
    // Stands for no popup, yet it is neither zero nor last: a zeroed PopupID means
    // PopupComingSoon, and real popups follow at 36 and 37. Compare with it by equality, never as
    // an upper limit.
    None = 35,
    PopupOperaKingWin = 36,
    PopupOperaKingLose = 37,
};

// The argument's value is ignored; its type alone picks this overload among those for other enums.
// The size must grow with the list, since one row too many does not compile.
constexpr std::array<EnumMember<PopupID>, 38> EnumMembers(PopupID) {
    return {{
        {"PopupComingSoon", PopupID::PopupComingSoon},
        {"PopupDailyGift", PopupID::PopupDailyGift},
        {"PopupDailyMission", PopupID::PopupDailyMission},
        {"PopupGameLose", PopupID::PopupGameLose},
        {"PopupGameWin", PopupID::PopupGameWin},
        {"PopupPause", PopupID::PopupPause},
        {"PopupQuitGame", PopupID::PopupQuitGame},
        {"PopupRateGame", PopupID::PopupRateGame},
        {"PopupSetting", PopupID::PopupSetting},
        {"PopupShop", PopupID::PopupShop},
        {"PopupUpdateGame", PopupID::PopupUpdateGame},
        {"PopupWarning", PopupID::PopupWarning},
        {"PopupReborn", PopupID::PopupReborn},
        {"PopupLeaderBoard", PopupID::PopupLeaderBoard},
        {"PopupLeaderboardProfile", PopupID::PopupLeaderboardProfile},
        {"PopupLoading", PopupID::PopupLoading},
        {"PopupOpenChest", PopupID::PopupOpenChest},
        {"PopupRewardDetail", PopupID::PopupRewardDetail},
        {"PopupSettingInGame", PopupID::PopupSettingInGame},
        {"PopupMessage", PopupID::PopupMessage},
        {"PopupDailyReward", PopupID::PopupDailyReward},
        {"PopupSpin", PopupID::PopupSpin},
        {"PopupSpecialOffers", PopupID::PopupSpecialOffers},
        {"PopupStarChest", PopupID::PopupStarChest},
        {"PopupIdleReward", PopupID::PopupIdleReward},
        {"PopupEndLevel", PopupID::PopupEndLevel},
        {"PopupRandomReward", PopupID::PopupRandomReward},
        {"PopupBuyPlayTicket", PopupID::PopupBuyPlayTicket},
        {"PopupConfirm", PopupID::PopupConfirm},
        {"PopupUnlock", PopupID::PopupUnlock},
        {"PopupAdsReward", PopupID::PopupAdsReward},
        {"PopupBoosterIngame", PopupID::PopupBoosterIngame},
        {"PopupTutorial", PopupID::PopupTutorial},
        {"PopupSkins", PopupID::PopupSkins},
        {"PopupUnlockItem", PopupID::PopupUnlockItem},
        {"None", PopupID::None},
        {"PopupOperaKingWin", PopupID::PopupOperaKingWin},
        {"PopupOperaKingLose", PopupID::PopupOperaKingLose},
    }};
}

// The member's name ("PopupMessage"); empty for a value that is no member.
[[nodiscard]] std::string PopupName(PopupID id);

}  // namespace game

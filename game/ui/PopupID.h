/*
 * Numbers the popups with explicit, consecutive values from 0 to 34, followed by a marker for no
 * popup.
 */
#pragma once
#include <cstdint>

namespace game {

// Identity of every popup; the member's name is also the popup's resource name under "Popups/".
enum class PopupID : std::int32_t {
    // Zero is a real popup, so a value-initialised PopupID means this one and not None; a field
    // that should start out empty has to be set to None explicitly.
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
    // Comes after the last popup, so it also equals their number.
    None = 35,
};

}  // namespace game

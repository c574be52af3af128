/*
 * Tells the component registry about the scenes, popups, skin screens and run services, each under
 * a string name with a lambda that pairs field names with member pointers. Fields of a shared base
 * are described by template helpers, which the lambdas call before adding their own. The compiler
 * checks the member pointers but not the strings, so a misspelt name still builds.
 * RegisterScreenComponents is the entry point and runs each group in turn.
 */
#include "game/ui/ScreenComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/ui/AudioManager.h"
#include "game/ui/BaseScene.h"
#include "game/ui/Loader.h"
#include "game/ui/MenuScene.h"
#include "game/ui/Notice.h"
#include "game/ui/OpenPopupButton.h"
#include "game/ui/PopupEndLevel.h"
#include "game/ui/PopupGameLose.h"
#include "game/ui/PopupGameWin.h"
#include "game/ui/PopupManager.h"
#include "game/ui/PopupMessage.h"
#include "game/ui/PopupRateGame.h"
#include "game/ui/PopupSetting.h"
#include "game/ui/PopupSettingInGame.h"
#include "game/ui/PopupSkins.h"
#include "game/ui/PopupSkinsCell.h"
#include "game/ui/PopupUnlockItem.h"
#include "game/ui/PopupTutorial.h"
#include "game/ui/SplashScene.h"
#include "game/ui/hud/HudComponents.h"
#include "game/ui/TurntableCamera.h"
#include "game/ui/UI_EnemyState.h"
#include "game/ui/UI_TrapSetupProgressBar.h"

namespace game {
namespace {

// T is the concrete popup, deduced from the builder, and must derive from Popup for these member
// pointers to fit. Each popup registered here gets the three fields, either by a direct call or
// through DescribeSwitches or DescribeGameEnd.
template <typename T>
void DescribePopup(eng::FieldBuilder<eng::Component, T>& f) {
    f.Field("popupID", &Popup::popupID)
        .Field("isPopupGameWin", &Popup::isPopupGameWin)
        .Field("rootBaseSize", &Popup::rootBaseSize);
}

// Shared by the two settings popups. It already calls DescribePopup, so a lambda that uses it must
// not call that as well, or the base fields would be described twice. Each switch takes four
// entries: the button, its image, and the sprites for on and off.
template <typename T>
void DescribeSwitches(eng::FieldBuilder<eng::Component, T>& f) {
    DescribePopup(f);
    f.Field("btnVibrate", &PopupSettingBase::btnVibrate)
        .Field("imgVibrate", &PopupSettingBase::imgVibrate)
        .Field("spriteVibrateOn", &PopupSettingBase::spriteVibrateOn)
        .Field("spriteVibrateOff", &PopupSettingBase::spriteVibrateOff)
        .Field("btnMusic", &PopupSettingBase::btnMusic)
        .Field("imgMusic", &PopupSettingBase::imgMusic)
        .Field("spriteMusicOn", &PopupSettingBase::spriteMusicOn)
        .Field("spriteMusicOff", &PopupSettingBase::spriteMusicOff);
}

// Used by BaseScene itself and by the splash and menu scenes. Loader, though registered beside
// them, does not call it, so its description has no CameraUI or sceneName.
template <typename T>
void DescribeScene(eng::FieldBuilder<eng::Component, T>& f) {
    f.Field("CameraUI", &BaseScene::CameraUI).Field("sceneName", &BaseScene::sceneName);
}

// Each lambda takes its builder as auto&, because the builder's type changes with the registered
// component. The helpers deduce T from it, which lets one helper serve several classes.
void RegisterScenes(eng::ComponentRegistry& registry) {
    registry.Register<BaseScene>("BaseScene", [](auto& f) { DescribeScene(f); });
    registry.Register<SplashScene>("SplashScene", [](auto& f) {
        DescribeScene(f);
        f.Field("tfBGLoading", &SplashScene::tfBGLoading)
            .Field("txtVersion", &SplashScene::txtVersion)
            .Field("img_GameBG", &SplashScene::img_GameBG)
            .Field("version_device", &SplashScene::version_device)
            .Field("_isPickTool", &SplashScene::_isPickTool);
    });
    // The scene fields come from DescribeScene; the list below adds the menu's own members. A new
    // member of MenuScene stays out of the description until it gets a line here.
    registry.Register<MenuScene>("MenuScene", [](auto& f) {
        DescribeScene(f);
        f.Field("canvasScaler", &MenuScene::canvasScaler)
            .Field("btnPlay", &MenuScene::btnPlay)
            .Field("txtLevel", &MenuScene::txtLevel)
            .Field("btnSetting", &MenuScene::btnSetting)
            .Field("btn_PrevLevel", &MenuScene::btn_PrevLevel)
            .Field("btn_NextLevel", &MenuScene::btn_NextLevel)
            .Field("btn_Skin", &MenuScene::btn_Skin)
            .Field("tmp_curMoney", &MenuScene::tmp_curMoney)
            .Field("tmp_scorePreview", &MenuScene::tmp_scorePreview)
            .Field("rct_objGroup", &MenuScene::rct_objGroup)
            .Field("img_objectivesPreview", &MenuScene::img_objectivesPreview)
            .Field("rct_dir", &MenuScene::rct_dir);
    });
    registry.Register<Loader>("Loader", [](auto& f) {
        f.Field("img_LoadingBar", &Loader::img_LoadingBar)
            .Field("txt_LoadingPercent", &Loader::txt_LoadingPercent)
            .Field("btn_Next", &Loader::btn_Next)
            .Field("gr_under", &Loader::gr_under)
            .Field("img_Overlay", &Loader::img_Overlay)
            .Field("img_bg", &Loader::img_bg)
            .Field("img_game_bg", &Loader::img_game_bg);
    });
}

void RegisterUtilityPopups(eng::ComponentRegistry& registry) {
    // Registers the base class under its own name, with no fields beyond the three common ones.
    registry.Register<Popup>("Popup", [](auto& f) { DescribePopup(f); });
    registry.Register<PopupMessage>("PopupMessage", [](auto& f) {
        DescribePopup(f);
        f.Field("BG", &PopupMessage::BG)
            .Field("txtTitle", &PopupMessage::txtTitle)
            .Field("txtMessage", &PopupMessage::txtMessage)
            .Field("btnClose", &PopupMessage::btnClose)
            .Field("btnLayout", &PopupMessage::btnLayout)
            .Field("btnYes", &PopupMessage::btnYes)
            .Field("txtYes", &PopupMessage::txtYes)
            .Field("btnNo", &PopupMessage::btnNo)
            .Field("txtNo", &PopupMessage::txtNo);
    });
    // Vibration and music come from DescribeSwitches. Analytics follows the same pattern of
    // button, image, on sprite and off sprite, but is described here because the in-game settings
    // do not list it.
    registry.Register<PopupSetting>("PopupSetting", [](auto& f) {
        DescribeSwitches(f);
        f.Field("btnClose", &PopupSetting::btnClose)
            .Field("btnBackup", &PopupSetting::btnBackup)
            .Field("btnRestore", &PopupSetting::btnRestore)
            .Field("btnLogin", &PopupSetting::btnLogin)
            .Field("btnLogout", &PopupSetting::btnLogout)
            .Field("avatar", &PopupSetting::avatar)
            .Field("txtVersion", &PopupSetting::txtVersion)
            .Field("rct_facebook", &PopupSetting::rct_facebook)
            .Field("rct_bg", &PopupSetting::rct_bg)
            .Field("rct_backup_restore", &PopupSetting::rct_backup_restore)
            .Field("rct_logout", &PopupSetting::rct_logout)
            .Field("rct_login", &PopupSetting::rct_login)
            .Field("rct_chooseExisted", &PopupSetting::rct_chooseExisted)
            .Field("btnAnalytics", &PopupSetting::btnAnalytics)
            .Field("imgAnalytics", &PopupSetting::imgAnalytics)
            .Field("spriteAnalyticsOn", &PopupSetting::spriteAnalyticsOn)
            .Field("spriteAnalyticsOff", &PopupSetting::spriteAnalyticsOff)
            .Field("btn_chooseOld", &PopupSetting::btn_chooseOld)
            .Field("btn_chooseNew", &PopupSetting::btn_chooseNew)
            .Field("tmp_oldData", &PopupSetting::tmp_oldData)
            .Field("tmp_newData", &PopupSetting::tmp_newData)
            .Field("tmp_chooseExisted", &PopupSetting::tmp_chooseExisted);
    });
    // Its btnClose is a member of this class, separate from the one in PopupSetting, so it is
    // listed here and not in DescribeSwitches.
    registry.Register<PopupSettingInGame>("PopupSettingInGame", [](auto& f) {
        DescribeSwitches(f);
        f.Field("btnClose", &PopupSettingInGame::btnClose)
            .Field("btnContinue", &PopupSettingInGame::btnContinue)
            .Field("btnQuit", &PopupSettingInGame::btnQuit);
    });
    registry.Register<PopupRateGame>("PopupRateGame", [](auto& f) {
        DescribePopup(f);
        f.Field("btnRate", &PopupRateGame::btnRate)
            .Field("btnLater", &PopupRateGame::btnLater)
            .Field("btnClose", &PopupRateGame::btnClose)
            .Field("starNoSelected", &PopupRateGame::starNoSelected)
            .Field("starSelected", &PopupRateGame::starSelected)
            .Field("btnStars", &PopupRateGame::btnStars)
            .Field("txtRate", &PopupRateGame::txtRate)
            .Field("animWarning", &PopupRateGame::animWarning);
    });
    // messageOffsetY and handOffset given here are starting values, since every SetData overwrites
    // both through Store. The target itself, curFocus or curFocusWorldPos, is not described;
    // SetData supplies it at run time.
    registry.Register<PopupTutorial>("PopupTutorial", [](auto& f) {
        DescribePopup(f);
        f.Field("tmp_message", &PopupTutorial::tmp_message)
            .Field("messageOffsetY", &PopupTutorial::messageOffsetY)
            .Field("handOffset", &PopupTutorial::handOffset)
            .Field("rct_hightlightRoot", &PopupTutorial::rct_hightlightRoot)
            .Field("rct_hand", &PopupTutorial::rct_hand);
    });
}

// Common part of the win and lose popups, including the base popup fields, so their lambdas do not
// call DescribePopup. PopupGameEnd::tmp_currentCoin is left to the two callers because they
// register it under different names; describing it here would force one name on both.
template <typename T>
void DescribeGameEnd(eng::FieldBuilder<eng::Component, T>& f) {
    DescribePopup(f);
    f.Field("txtComment", &PopupGameEnd::txtComment)
        .Field("txtScore", &PopupGameEnd::txtScore)
        .Field("tmp_loseIt", &PopupGameEnd::tmp_loseIt)
        .Field("btnNextLoseIt", &PopupGameEnd::btnNextLoseIt)
        .Field("btnVideo", &PopupGameEnd::btnVideo)
        .Field("btnNextVideo", &PopupGameEnd::btnNextVideo)
        .Field("tmp_multiplier", &PopupGameEnd::tmp_multiplier)
        .Field("rct_timing_bar_gr", &PopupGameEnd::rct_timing_bar_gr)
        .Field("rct_timing_bar", &PopupGameEnd::rct_timing_bar)
        .Field("rct_timing_arrow", &PopupGameEnd::rct_timing_arrow);
}

void RegisterEndPopups(eng::ComponentRegistry& registry) {
    registry.Register<PopupGameWin>("PopupGameWin", [](auto& f) {
        DescribeGameEnd(f);
        // The coin label is a PopupGameEnd member, registered for the win popup under its own
        // name; the remaining entries belong to PopupGameWin.
        f.Field("tmp_currentCoin", &PopupGameEnd::tmp_currentCoin)
            .Field("tmp_coinMultiplier", &PopupGameWin::tmp_coinMultiplier)
            .Field("rct_ScoreNextVideo", &PopupGameWin::rct_ScoreNextVideo)
            .Field("tmp_ScoreNextVideo", &PopupGameWin::tmp_ScoreNextVideo)
            .Field("img_skinBg", &PopupGameWin::img_skinBg)
            .Field("img_skinFill", &PopupGameWin::img_skinFill)
            .Field("tmp_skinPercent", &PopupGameWin::tmp_skinPercent)
            .Field("tmp_skinReminder", &PopupGameWin::tmp_skinReminder);
    });
    registry.Register<PopupGameLose>("PopupGameLose", [](auto& f) {
        DescribeGameEnd(f);
        // The name differs from the member on purpose of lookup: tmp_curCoin here leads to the
        // same PopupGameEnd::tmp_currentCoin that the win popup calls tmp_currentCoin. Making the
        // string match the member would change the lose popup's field name.
        f.Field("tmp_curCoin", &PopupGameEnd::tmp_currentCoin).Field("txtNext", &PopupGameLose::txtNext);
    });
    // Built on DescribePopup rather than DescribeGameEnd, so it carries no score, video or timing
    // bar fields.
    registry.Register<PopupEndLevel>("PopupEndLevel", [](auto& f) {
        DescribePopup(f);
        f.Field("btnClose", &PopupEndLevel::btnClose).Field("btnRate", &PopupEndLevel::btnRate);
    });
}

void RegisterSkinScreens(eng::ComponentRegistry& registry) {
    // A cell is a plain component, not a popup, so DescribePopup does not apply. Its skinData is
    // not described either, because Setup fills it for each cell.
    registry.Register<PopupSkinsCell>("PopupSkinsCell", [](auto& f) {
        f.Field("img_icon", &PopupSkinsCell::img_icon)
            .Field("img_UsingMarker", &PopupSkinsCell::img_UsingMarker)
            .Field("tmp_skinName", &PopupSkinsCell::tmp_skinName)
            .Field("btn_ChooseSkin", &PopupSkinsCell::btn_ChooseSkin);
    });
    // The public allCells, curCoin and videoReward are not described, so they begin with their
    // defaults: an empty list, 0 and AdsRewardedVideo(). rct_skinCellPrefab refers to a
    // PopupSkinsCell, the type registered just above.
    registry.Register<PopupSkins>("PopupSkins", [](auto& f) {
        DescribePopup(f);
        f.Field("rct_skinCellParent", &PopupSkins::rct_skinCellParent)
            .Field("btn_Close", &PopupSkins::btn_Close)
            .Field("btn_Unlock_OK", &PopupSkins::btn_Unlock_OK)
            .Field("tmp_curCoin", &PopupSkins::tmp_curCoin)
            .Field("anim_unlock", &PopupSkins::anim_unlock)
            .Field("rct_unlock", &PopupSkins::rct_unlock)
            .Field("tr_skinPivot", &PopupSkins::tr_skinPivot)
            .Field("rct_skinCellPrefab", &PopupSkins::rct_skinCellPrefab)
            .Field("btnTabPlayer", &PopupSkins::btnTabPlayer)
            .Field("btnTabPet", &PopupSkins::btnTabPet)
            .Field("tab_on", &PopupSkins::tab_on)
            .Field("tab_off", &PopupSkins::tab_off)
            .Field("btnCoinUnlock", &PopupSkins::btnCoinUnlock)
            .Field("txtCoinUnlockPrice", &PopupSkins::txtCoinUnlockPrice)
            .Field("btnAdsUnlock", &PopupSkins::btnAdsUnlock)
            .Field("txtAdsUnlockPrice", &PopupSkins::txtAdsUnlockPrice);
    });
    registry.Register<TurntableCamera>("TurntableCamera", [](auto& f) { f.Field("cam", &TurntableCamera::cam); });
    // The item, pose and location are not described because Setup overwrites them before each
    // show. The callbacks and videoReward are function objects and are set from code as well.
    registry.Register<PopupUnlockItem>("PopupUnlockItem", [](auto& f) {
        DescribePopup(f);
        f.Field("par_unlockEffect", &PopupUnlockItem::par_unlockEffect)
            .Field("anim_unlock", &PopupUnlockItem::anim_unlock)
            .Field("btn_claim", &PopupUnlockItem::btn_claim)
            .Field("btn_watchVideo", &PopupUnlockItem::btn_watchVideo)
            .Field("btn_loseIt", &PopupUnlockItem::btn_loseIt)
            .Field("tmp_loseSkin", &PopupUnlockItem::tmp_loseSkin)
            .Field("tr_pivotPlayer", &PopupUnlockItem::tr_pivotPlayer)
            .Field("tr_pivotPet", &PopupUnlockItem::tr_pivotPet);
    });
}

// Registers types that are neither scenes nor popups, so none of the base helpers is used and each
// lambda lists its fields in full.
void RegisterRunServices(eng::ComponentRegistry& registry) {
    registry.Register<AudioManager>("AudioManager",
                                    [](auto& f) { f.Field("audioMixerGroup", &AudioManager::audioMixerGroup); });
    registry.Register<Notice>("Notice", [](auto& f) {
        // Separate calls add to the same builder, just as a chain does.
        f.Field("id", &Notice::id);
        f.Field("bg", &Notice::bg);
        f.Field("txtMsg", &Notice::txtMsg);
        f.Field("needAddNotice", &Notice::needAddNotice);
    });
    registry.Register<PopupManager>("PopupManager", [](auto& f) {
        f.Field("preInstantsPopups", &PopupManager::preInstantsPopups).Field("path", &PopupManager::path);
    });
    registry.Register<OpenPopupButton>("OpenPopupButton", [](auto& f) {
        f.Field("popupID", &OpenPopupButton::popupID).Field("button", &OpenPopupButton::button);
    });
}

}  // namespace

// The group functions above have internal linkage, so other code reaches them through this call,
// and a new group takes effect once it is added here. The five local groups use distinct names and
// do not depend on each other's results. RegisterHudComponents comes from the HUD's own header and
// fills the same registry.
void RegisterScreenComponents(eng::ComponentRegistry& registry) {
    RegisterRunServices(registry);
    RegisterScenes(registry);
    RegisterUtilityPopups(registry);
    RegisterEndPopups(registry);
    RegisterHudComponents(registry);
    RegisterSkinScreens(registry);
}

}  // namespace game

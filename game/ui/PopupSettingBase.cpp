/*
 * Connects the two switches to the SettingManager. A press flips the value there and
 * RefreshSwitches then reads it back, so the icons are drawn from the stored settings and no
 * second copy is kept here.
 */
#include "game/ui/PopupSettingBase.h"

#include "engine/core/Log.h"
#include "game/data/SettingManager.h"
#include "game/data/UserData.h"

namespace game {
namespace {

void ShowSwitch(const eng::Ref<eng::Image>& image, bool on, const eng::SpriteRef& onSprite,
                const eng::SpriteRef& offSprite) {
    if (eng::Image* i = image.Get()) i->sprite = on ? onSprite : offSprite;
}

}  // namespace

// Null when either UserData or its manager is missing; each such call logs a warning, and callers
// leave the settings and icons as they are.
SettingManager* PopupSettingBase::Settings() {
    UserData* userData = UserData::Instance();
    SettingManager* settings = userData ? userData->settingManager.Get() : nullptr;
    if (!settings) eng::Log::Warning("The settings cannot change: there is no SettingManager");
    return settings;
}

void PopupSettingBase::OnShow() {
    Popup::OnShow();
    RefreshSwitches();
    Bind(btnVibrate, [this] { ToggleVibrate(); });
    Bind(btnMusic, [this] { ToggleMusic(); });
}

void PopupSettingBase::RefreshSwitches() {
    const SettingManager* settings = Settings();
    if (!settings) return;
    ShowSwitch(imgVibrate, settings->enableVibrate(), spriteVibrateOn, spriteVibrateOff);
    ShowSwitch(imgMusic, settings->enableMusic(), spriteMusicOn, spriteMusicOff);
}

void PopupSettingBase::ToggleVibrate() {
    PlaySound("BtnClick");
    if (SettingManager* settings = Settings()) settings->SetEnableVibrate(!settings->enableVibrate());
    RefreshSwitches();
}

void PopupSettingBase::ToggleMusic() {
    PlaySound("BtnClick");
    if (SettingManager* settings = Settings()) {
        // Taken from the music setting alone, then given to both. With music on and effects off,
        // one press turns both off; the next turns both on.
        const bool on = !settings->enableMusic();
        settings->SetEnableSoundFx(on);
        settings->SetEnableMusic(on);
    }
    RefreshSwitches();
}

}  // namespace game

#pragma once
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/ui/Popup.h"

namespace game {

class SettingManager;

// What both settings popups share: the vibration switch and the music switch (which switches sound
// effects and music together). Each press flips the player's setting through the SettingManager,
// which saves it at once, and shows the new state.
class PopupSettingBase : public Popup {
public:
    // Shows both switches as the settings stand and wires their buttons.
    void OnShow() override;
    void ToggleVibrate();
    void ToggleMusic();

    eng::Ref<eng::Button> btnVibrate;
    eng::Ref<eng::Image> imgVibrate;
    eng::SpriteRef spriteVibrateOn;
    eng::SpriteRef spriteVibrateOff;
    eng::Ref<eng::Button> btnMusic;
    eng::Ref<eng::Image> imgMusic;
    eng::SpriteRef spriteMusicOn;
    eng::SpriteRef spriteMusicOff;

protected:
    void RefreshSwitches();
    [[nodiscard]] static SettingManager* Settings();
};

}  // namespace game

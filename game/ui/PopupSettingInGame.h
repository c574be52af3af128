#pragma once
#include "game/ui/PopupSettingBase.h"

namespace game {

// The pause menu of a level: the two switches, continue, and quit to the menu after a confirmation.
class PopupSettingInGame : public PopupSettingBase {
public:
    void OnShow() override;
    // Asks "Are you sure?"; yes closes this popup and loads the menu.
    void AskToQuit();

    eng::Ref<eng::Button> btnClose;
    eng::Ref<eng::Button> btnContinue;
    eng::Ref<eng::Button> btnQuit;

private:
    void Quit();
};

}  // namespace game

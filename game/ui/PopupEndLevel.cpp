/*
 * Leaves for the menu from an onClose listener rather than from the button itself.
 */
#include "game/ui/PopupEndLevel.h"

#include "game/ui/Loader.h"
#include "game/ui/PopupManager.h"

namespace game {

void PopupEndLevel::OnShow() {
    Popup::OnShow();
    // Added on each show, since hiding the popup drops this listener.
    onClose.AddListener([] {
        if (Loader* loader = Loader::GetInstance()) loader->LoadScene("MenuScene", true);
    });
    Bind(btnClose, [this] {
        PlaySound("BtnClose");
        Close();
    });
    Bind(btnRate, [] {
        PlaySound("BtnClick");
        if (PopupManager* popups = PopupManager::Instance()) popups->OpenPopup(PopupID::PopupRateGame);
    });
}

}  // namespace game

/*
 * Wires the pause menu's buttons and puts a confirmation between the quit button and the actual
 * quit. AskToQuit opens the message box over this popup, and only its yes action reaches Quit.
 */
#include "game/ui/PopupSettingInGame.h"

#include "game/ui/Loader.h"
#include "game/ui/PopupManager.h"
#include "game/ui/PopupMessage.h"

namespace game {

void PopupSettingInGame::OnShow() {
    PopupSettingBase::OnShow();
    Bind(btnClose, [this] {
        PlaySound("BtnClose");
        Close();
    });
    Bind(btnContinue, [this] {
        PlaySound("BtnClick");
        Close();
    });
    Bind(btnQuit, [this] {
        PlaySound("BtnClick");
        AskToQuit();
    });
}

void PopupSettingInGame::AskToQuit() {
    PopupManager* popups = PopupManager::Instance();
    if (!popups) return;
    // The answer comes later, so the popup is looked up again then; if it has gone, yes does
    // nothing.
    const eng::Ref<PopupSettingInGame> self(this);
    popups->OpenPopup<PopupMessage>(PopupID::PopupMessage, [self](PopupMessage& m) {
        m.SetData("Are you sure?", "Do you want to quit?", [self] {
            // No second action hides the No button; declining means closing the box.
            if (PopupSettingInGame* settings = self.Get()) settings->Quit();
        }, nullptr, "Yes", "No");
    });
}

// An interstitial would follow the quit; advertising shows nothing in this build.
void PopupSettingInGame::Quit() {
    Close();
    if (Loader* loader = Loader::GetInstance()) loader->LoadScene("MenuScene", true);
}

}  // namespace game

#include "game/ui/PopupSetting.h"

#include "game/ui/PopupManager.h"
#include "game/ui/PopupMessage.h"
#include "game/ui/SplashScene.h"

namespace game {
namespace {

void SetShown(const eng::Ref<eng::GameObject>& part, bool shown) {
    if (eng::GameObject* p = part.Get()) p->SetActive(shown);
}

}  // namespace

void PopupSetting::OnShow() {
    PopupSettingBase::OnShow();
    if (eng::Text* text = txtVersion.Get()) text->text = SplashScene::version;
    SetShown(rct_chooseExisted, false);
    Bind(btnClose, [this] {
        PlaySound("BtnClose");
        Close();
    });
    Bind(btnBackup, [this] { AskToSignIn(btnBackup, "Please log in to facebook to able to backup data"); });
    Bind(btnRestore, [this] { AskToSignIn(btnRestore, "Please log in to facebook to able to restore data"); });
    ShowSignInPanels();
}

void PopupSetting::ShowSignInPanels() {
    // No social sign-in service is initialised in this build, so none of its panels shows.
    SetShown(rct_backup_restore, false);
    SetShown(rct_logout, false);
    SetShown(rct_login, false);
}

void PopupSetting::AskToSignIn(const eng::Ref<eng::Button>& button, const char* message) {
    if (eng::Button* b = button.Get()) b->interactable = false;
    if (PopupManager* popups = PopupManager::Instance())
        popups->OpenPopup<PopupMessage>(PopupID::PopupMessage, [message](PopupMessage& m) {
            m.SetData(kLoginTitle, message, nullptr, nullptr, "Yes", "No");
        });
    if (eng::Button* b = button.Get()) b->interactable = true;
}

}  // namespace game

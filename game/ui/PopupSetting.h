#pragma once
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/PopupSettingBase.h"

namespace game {

// The menu's settings: the two switches, the version label, and the cloud panels (sign in, sign
// out, back up, restore). The panels follow the social sign-in: none shows while it is not
// initialised, which is always the case in this build; backup and restore then tell the player to
// sign in first.
class PopupSetting : public PopupSettingBase {
public:
    static constexpr const char* kLoginTitle = "Login Facebook";

    void OnShow() override;

    eng::Ref<eng::Button> btnClose;
    eng::Ref<eng::Button> btnBackup;
    eng::Ref<eng::Button> btnRestore;
    eng::Ref<eng::Button> btnLogin;
    eng::Ref<eng::Button> btnLogout;
    eng::Ref<eng::Image> avatar;
    eng::Ref<eng::Text> txtVersion;
    eng::Ref<eng::GameObject> rct_facebook;
    eng::Ref<eng::RectTransform> rct_bg;
    eng::Ref<eng::GameObject> rct_backup_restore;
    eng::Ref<eng::GameObject> rct_logout;
    eng::Ref<eng::GameObject> rct_login;
    eng::Ref<eng::GameObject> rct_chooseExisted;

private:
    void ShowSignInPanels();
    // Backup and restore need a signed-in player; says so and makes the button usable again.
    void AskToSignIn(const eng::Ref<eng::Button>& button, const char* message);
};

}  // namespace game

#pragma once
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/UserDataStructure.h"
#include "game/ui/PopupSettingBase.h"

namespace game {

// The menu's settings: the two switches, the analytics switch, the version label, and the cloud
// panels. The panels follow the sign-in manager: none shows without one; signed out, the sign-in
// button; signed in, the avatar, sign-out, backup and restore. Backup and restore first read the
// server's copy and, when there is one, let the player choose between it and the local data in
// the chooser panel. Every answer that comes later (sign-in, cloud) is checked against this popup
// still being there, and every failure ends in a message box; the buttons become usable again.
class PopupSetting : public PopupSettingBase {
public:
    static constexpr const char* kLoginTitle = "Login Facebook";

    void OnShow() override;
    // The button actions, also for tests and tools.
    void Login();
    void Logout();
    void Backup();
    void Restore();
    void ToggleAnalytics();

    eng::Ref<eng::Button> btnClose;
    eng::Ref<eng::Button> btnBackup;
    eng::Ref<eng::Button> btnRestore;
    eng::Ref<eng::Button> btnLogin;
    eng::Ref<eng::Button> btnLogout;
    eng::Ref<eng::Button> btnAnalytics;
    eng::Ref<eng::Image> imgAnalytics;
    eng::SpriteRef spriteAnalyticsOn;
    eng::SpriteRef spriteAnalyticsOff;
    eng::Ref<eng::Image> avatar;
    eng::Ref<eng::Text> txtVersion;
    eng::Ref<eng::GameObject> rct_facebook;
    eng::Ref<eng::RectTransform> rct_bg;
    eng::Ref<eng::GameObject> rct_backup_restore;
    eng::Ref<eng::GameObject> rct_logout;
    eng::Ref<eng::GameObject> rct_login;
    eng::Ref<eng::GameObject> rct_chooseExisted;
    eng::Ref<eng::Button> btn_chooseOld;
    eng::Ref<eng::Button> btn_chooseNew;
    eng::Ref<eng::Text> tmp_oldData;
    eng::Ref<eng::Text> tmp_newData;
    eng::Ref<eng::Text> tmp_chooseExisted;

private:
    void ShowSignInPanels();
    void ShowAvatar();
    void RefreshAnalytics();
    // Backup and restore need a signed-in player and a store for them; false (having said so)
    // when there is none.
    [[nodiscard]] bool ReadyForCloud(const eng::Ref<eng::Button>& button, const char* message);
    void OnServerCopy(bool forBackup, const std::optional<UserDataStructure>& copy);
    void ShowChooser(const char* question, const UserDataStructure& server);
    void Upload();
    static void Tell(const char* title, const char* message);
    static void SetInteractable(const eng::Ref<eng::Button>& button, bool value);

    // The server's copy while the chooser is open.
    std::optional<UserDataStructure> serverCopy;
};

}  // namespace game

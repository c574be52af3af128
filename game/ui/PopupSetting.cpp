/*
 * Drives sign-in, analytics and cloud copies from the settings popup. Backup and Restore share one
 * path: ReadyForCloud hands the player's store to UserData, RestoreFromServer fetches the server's
 * copy, and OnServerCopy opens the chooser or goes straight on. serverCopy keeps that copy from
 * the opening of the chooser until the player picks. Callbacks that need the popup hold an
 * eng::Ref and look it up again on arrival, since it may be gone by then.
 */
#include "game/ui/PopupSetting.h"

#include <string>

#include "engine/ui/Sprite.h"
#include "game/data/ItemManager.h"
#include "game/data/LevelDataManager.h"
#include "game/data/UserData.h"
#include "game/services/FacebookManager.h"
#include "game/services/FirebaseManager.h"
#include "game/ui/PopupManager.h"
#include "game/ui/PopupMessage.h"
#include "game/ui/SplashScene.h"

namespace game {
namespace {

void SetShown(const eng::Ref<eng::GameObject>& part, bool shown) {
    if (eng::GameObject* p = part.Get()) p->SetActive(shown);
}

void SetText(const eng::Ref<eng::Text>& text, const std::string& value) {
    if (eng::Text* t = text.Get()) t->text = value;
}

void OpenLoading() {
    if (PopupManager* popups = PopupManager::Instance()) popups->OpenPopup(PopupID::PopupLoading);
}

void CloseLoading() {
    if (PopupManager* popups = PopupManager::Instance()) popups->OnClosePopup(PopupID::PopupLoading);
}

// "Coin: {0}\nLevel campaign: {1}" of a copy; a copy without a coin entry shows 0.
std::string Summary(const char* where, int coins, int highestLevel) {
    // highestLevel counts from 0, so 0 is shown as level 1 and 11 as level 12.
    return std::string(where) + ":\nCoin: " + std::to_string(coins) + "\nLevel campaign: " + std::to_string(highestLevel + 1);
}

// Each step down to the coin entry may be missing in a copy, so item and datas are checked before
// the lookup.
int CoinsOf(const UserDataStructure& copy) {
    const int* coins = copy.item && copy.item->datas ? copy.item->datas->Find(ItemID::Coin) : nullptr;
    return coins ? *coins : 0;
}

}  // namespace

void PopupSetting::OnShow() {
    PopupSettingBase::OnShow();
    SetText(txtVersion, SplashScene::version);
    SetShown(rct_chooseExisted, false);
    // A copy left from an earlier showing, closed without a choice, must not be offered again.
    serverCopy.reset();
    Bind(btnClose, [this] {
        PlaySound("BtnClose");
        Close();
    });
    Bind(btnLogin, [this] {
        PlaySound("BtnClick");
        Login();
    });
    Bind(btnLogout, [this] {
        PlaySound("BtnClick");
        Logout();
    });
    Bind(btnBackup, [this] {
        PlaySound("BtnClick");
        Backup();
    });
    Bind(btnRestore, [this] {
        PlaySound("BtnClick");
        Restore();
    });
    Bind(btnAnalytics, [this] {
        PlaySound("BtnClick");
        ToggleAnalytics();
    });
    ShowSignInPanels();
    RefreshAnalytics();
}

void PopupSetting::ShowSignInPanels() {
    const FacebookManager* signIn = FacebookManager::Instance();
    // Without a manager signedIn is false, and the login panel asks for the manager as well, so
    // all three panels stay hidden.
    const bool signedIn = signIn && signIn->IsSignedIn();
    SetShown(rct_backup_restore, signedIn);
    SetShown(rct_logout, signedIn);
    SetShown(rct_login, signIn && !signedIn);
    ShowAvatar();
}

void PopupSetting::ShowAvatar() {
    eng::Image* image = avatar.Get();
    if (!image) return;
    FacebookManager* signIn = FacebookManager::Instance();
    const eng::Picture* picture = signIn ? signIn->avatarTexture() : nullptr;
    if (!picture || !picture->valid()) {
        // Clears the sprite so that a previous player's picture does not stay on screen.
        image->SetSprite(nullptr);
        return;
    }
    image->SetSprite(eng::Sprite::FromPixels("avatar", picture->width, picture->height, picture->rgba));
}

void PopupSetting::Login() {
    FacebookManager* signIn = FacebookManager::Instance();
    if (!signIn) return;
    // Off while the request runs, so a second press cannot start another sign-in; the callback
    // turns it on again after success and failure alike.
    SetInteractable(btnLogin, false);
    OpenLoading();
    signIn->Login([token = eng::Ref<PopupSetting>(this)](bool ok) {
        // The loading popup and the failure message come before the check on this popup, so they
        // are dealt with even when the settings are gone.
        CloseLoading();
        if (!ok) Tell("Login false", "We can not log in to Facebook right now, please try again later!");
        PopupSetting* self = token.Get();
        if (!self) return;
        self->ShowSignInPanels();
        SetInteractable(self->btnLogin, true);
    });
}

void PopupSetting::Logout() {
    if (FacebookManager* signIn = FacebookManager::Instance()) signIn->Logout();
    // The panels are set directly to the signed-out state instead of being read back from the
    // manager.
    SetShown(rct_backup_restore, false);
    SetShown(rct_logout, false);
    SetShown(rct_login, FacebookManager::Instance() != nullptr);
    if (eng::Image* image = avatar.Get()) image->SetSprite(nullptr);
}

void PopupSetting::ToggleAnalytics() {
    FirebaseManager* analytics = FirebaseManager::Instance();
    if (!analytics) return;
    // Asks for the opposite of the current state; false means the change was not saved. The
    // refresh below reads the state again, so the icon follows what the manager reports and not
    // what was pressed.
    if (!analytics->SetAnalyticsEnabled(!analytics->AnalyticsEnabled()))
        Tell("Analytics", "The analytics setting could not be saved, please try again later!");
    RefreshAnalytics();
}

void PopupSetting::RefreshAnalytics() {
    const FirebaseManager* analytics = FirebaseManager::Instance();
    if (eng::Button* button = btnAnalytics.Get()) button->interactable = analytics != nullptr;
    eng::Image* image = imgAnalytics.Get();
    if (!image) return;
    const bool on = analytics && analytics->AnalyticsEnabled();
    image->SetSprite((on ? spriteAnalyticsOn : spriteAnalyticsOff).sprite);
}

// Must succeed before any call to RestoreFromServer, as it gives UserData the store to work with.
// On failure it turns the pressed button on again, because the caller switched it off and returns
// at once.
bool PopupSetting::ReadyForCloud(const eng::Ref<eng::Button>& button, const char* message) {
    const FacebookManager* signIn = FacebookManager::Instance();
    UserData* data = UserData::Instance();
    std::shared_ptr<ICloudStore> store = signIn ? signIn->CloudStore() : nullptr;
    if (!store || !data) {
        Tell(kLoginTitle, message);
        SetInteractable(button, true);
        return false;
    }
    data->SetCloudStore(std::move(store));
    return true;
}

void PopupSetting::Backup() {
    SetInteractable(btnBackup, false);
    if (!ReadyForCloud(btnBackup, "Please log in to facebook to able to backup data")) return;
    OpenLoading();
    // Instance() needs no check here: ReadyForCloud returns true only when UserData exists. The
    // callback ignores the success flag and goes by whether a copy arrived.
    UserData::Instance()->RestoreFromServer(
        [token = eng::Ref<PopupSetting>(this)](bool, const std::optional<UserDataStructure>& copy) {
            // Comes before the lookup of the popup, so the loading popup never waits on the
            // settings still being there.
            CloseLoading();
            if (PopupSetting* self = token.Get()) self->OnServerCopy(true, copy);
        },
        false);
}

void PopupSetting::Restore() {
    // Same steps as Backup; only the flag passed to OnServerCopy differs, and it decides the
    // question asked and what keeping the local data does.
    SetInteractable(btnRestore, false);
    if (!ReadyForCloud(btnRestore, "Please log in to facebook to able to restore data")) return;
    OpenLoading();
    UserData::Instance()->RestoreFromServer(
        [token = eng::Ref<PopupSetting>(this)](bool, const std::optional<UserDataStructure>& copy) {
            CloseLoading();
            if (PopupSetting* self = token.Get()) self->OnServerCopy(false, copy);
        },
        false);
}

void PopupSetting::OnServerCopy(bool forBackup, const std::optional<UserDataStructure>& copy) {
    // Both buttons are turned on whichever was pressed, so this serves backup and restore alike.
    SetInteractable(btnBackup, true);
    SetInteractable(btnRestore, true);
    if (copy) {
        ShowChooser(forBackup ? "Choose data to Backup!" : "Choose data to Restore!", *copy);
        // Keeping the local data is a backup of it when backing up; restoring, it only closes.
        Bind(btn_chooseNew, [this, forBackup] {
            SetShown(rct_chooseExisted, false);
            serverCopy.reset();
            if (forBackup) Upload();
        });
        return;
    }
    // Without a copy there is nothing to choose between: a backup uploads at once, a restore
    // reports failure.
    if (forBackup) Upload();
    else Tell("Restore Fail", "Data recovery failed");
}

// Shows both sides' coins and level and wires the server choice, which does the same for backup
// and restore: it applies the server's copy to the local data. The local choice differs between
// the two, so OnServerCopy wires it.
void PopupSetting::ShowChooser(const char* question, const UserDataStructure& server) {
    serverCopy = server;
    const UserData* data = UserData::Instance();
    const ItemManager* items = data ? data->itemManager.Get() : nullptr;
    const LevelDataManager* levels = data ? data->levelDataManager.Get() : nullptr;
    SetText(tmp_chooseExisted, question);
    // A copy without level data counts as highest level 0 and so reads as level 1.
    SetText(tmp_oldData, Summary("Server", CoinsOf(server), server.level ? server.level->_highestLevel : 0));
    SetText(tmp_newData, Summary("Local", items ? items->Item(ItemID::Coin) : 0, levels ? levels->highestLevel() : 0));
    Bind(btn_chooseOld, [this] {
        SetShown(rct_chooseExisted, false);
        // Moving from an optional leaves it engaged with a moved-from value, hence the reset after
        // it. The copy is out of the member before ApplyData runs.
        const std::optional<UserDataStructure> chosen = std::move(serverCopy);
        serverCopy.reset();
        if (UserData* user = UserData::Instance(); user && chosen) user->ApplyData(*chosen);
    });
    SetShown(rct_chooseExisted, true);
}

void PopupSetting::Upload() {
    UserData* data = UserData::Instance();
    if (!data) return;
    OpenLoading();
    // Captures nothing of this popup, so the result is told even if the settings were closed
    // during the upload.
    data->BackupToServer([](bool ok) {
        CloseLoading();
        if (ok) Tell("Backup Success", "Data backup is successful");
        else Tell("Backup Fail", "Data backup failed");
    });
}

// The lambda keeps the bare pointers and may run some frames later, when the message popup has
// loaded. Pass only text that lives for the whole run, such as string literals or kLoginTitle.
void PopupSetting::Tell(const char* title, const char* message) {
    if (PopupManager* popups = PopupManager::Instance())
        popups->OpenPopup<PopupMessage>(PopupID::PopupMessage, [title, message](PopupMessage& m) {
            m.SetData(title, message, nullptr, nullptr, "Yes", "No");
        });
}

void PopupSetting::SetInteractable(const eng::Ref<eng::Button>& button, bool value) {
    if (eng::Button* b = button.Get()) b->interactable = value;
}

}  // namespace game

#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/platform/Picture.h"
#include "game/core/Singleton.h"
#include "game/data/FacebookUserData.h"
#include "game/services/ICloudStore.h"
#include "game/services/ISignInProvider.h"
#include "game/services/ServicesConfig.h"

namespace game {

// Signs the player in (through a sign-in provider: the profile endpoint of services.json, or the
// local profile the player names), keeps the public profile in "FacebookUserDataPath" and the
// avatar as a PNG in "FacebookUserAvatarPath", both in the persistent folder. The cloud backup
// files its objects under the profile's id. A picture address must pass the HTTP client's rule
// (https, or http on this machine) or it is not fetched. Main thread only.
class FacebookManager : public Singleton<FacebookManager> {
public:
    using LoginDone = std::function<void(bool)>;
    // Answers once for each of the two profile files, in order, whether that file got through.
    using FileDone = std::function<void(bool)>;

    static constexpr const char* FacebookUserDataPath = "FacebookUserDataPath";
    static constexpr const char* FacebookUserAvatarPath = "FacebookUserAvatarPath";
    // The avatar is kept (in memory and in its file) at this size, whatever the picture's own.
    static constexpr int kAvatarSize = 180;

    // The manager for the whole run on an object kept across scene loads, signing in through the
    // configured profile endpoint, or the local profile without one.
    static FacebookManager* Spawn(const ServicesConfig& config);
    // Hands the manager its provider and reads the saved profile when it is still signed in.
    void UseProvider(std::unique_ptr<ISignInProvider> provider);
    [[nodiscard]] ISignInProvider* provider() { return signIn.get(); }

    // Calls back true at once when already signed in; otherwise signs in, fetches the profile and
    // calls back whether it worked.
    void Login(LoginDone OnLoginComplete);
    // Signs out and deletes both local files; the profile in memory stays until the next sign-in.
    void Logout();
    // Asks the provider for the profile, saves it and starts the avatar download.
    void GetUserData();
    void Save();
    void Clear();
    // The avatar: none when nobody is signed in; else the picture in memory, else the saved PNG;
    // when neither is there a download starts and none is returned for now.
    [[nodiscard]] const eng::Picture* avatarTexture();
    [[nodiscard]] bool IsSignedIn() const { return signIn && signIn->IsSignedIn(); }
    // The signed-in player's folder of the cloud store services.json names (a folder under the
    // data folder without one); none while nobody is signed in or the profile has no usable id.
    [[nodiscard]] std::shared_ptr<ICloudStore> CloudStore() const;
    // Copies the two profile files (the record, then the avatar) to the player's cloud folder one
    // after the other, answering once per file; a file that cannot be read answers false and the
    // other still goes. Nothing happens, and nothing answers, while nobody is signed in.
    void BackupToSever(FileDone OnComplete);
    // Fetches the two files back one after the other, answering once per file. A fetched file
    // replaces the local one only once it reads whole (a profile record, a PNG picture); the
    // profile and avatar in memory then follow it. Nothing happens while nobody is signed in.
    void RestoreFromServer(FileDone OnRestoreFinished);

    // Scales a picture to kAvatarSize square (nearest pixel); an invalid picture stays as it is.
    [[nodiscard]] static eng::Picture ToAvatarSize(const eng::Picture& picture);

    std::optional<FacebookUserData> facebookUserData;

    void Update() override;

private:
    void InitUserData();
    void OnProfile(std::optional<SignInProfile> profile, const std::string& error);
    void DownloadAvatar();
    void FetchFrom(std::shared_ptr<ICloudStore> store, size_t index, FileDone done);
    // Writes fetched bytes over the local file `name` once they read whole; false (logged) if not.
    [[nodiscard]] static bool Replace(const std::string& name, std::span<const std::uint8_t> bytes);
    // Takes in a restored profile file that has just replaced the local one.
    void OnFileRestored(const std::string& name);

    std::unique_ptr<ISignInProvider> signIn;
    ServicesConfig services;
    std::optional<eng::Picture> avatar;
    bool downloading = false;
};

}  // namespace game

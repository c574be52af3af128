/*
 * Keeps the signed-in player's profile and picture in memory and on disk, and copies both files to
 * and from the player's cloud store. A provider handles sign-in and delivers the profile;
 * OnProfile stores it and starts the picture download. Backup and restore walk the same file list,
 * starting the next file only when the current one is settled. Answers can arrive after the
 * manager is gone, so callbacks that need it hold an eng::Ref and test it before use.
 */
#include "game/services/FacebookManager.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <span>
#include <filesystem>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/PictureDownloader.h"
#include "engine/platform/PngCodec.h"
#include "game/data/DataPersistent.h"
#include "game/services/CloudCommand.h"
#include "game/services/HttpProfileProvider.h"
#include "game/services/LocalProfileProvider.h"

namespace game {
namespace {

std::filesystem::path AvatarFile() {
    return DataPersistent::FullPath(FacebookManager::FacebookUserAvatarPath, true);
}

// The profile's two files, in the order a backup sends them and a restore fetches them.
const std::array<std::string, 2> kProfileFiles = {FacebookManager::FacebookUserDataPath,
                                                  FacebookManager::FacebookUserAvatarPath};

std::optional<std::vector<std::uint8_t>> ReadLocal(const std::string& name) {
    std::ifstream in(DataPersistent::FullPath(name, true), std::ios::binary);
    if (!in) return std::nullopt;
    // The stream buffer iterators read raw bytes without skipping whitespace. An empty file gives
    // an empty vector, which is different from the nullopt of a file that cannot be opened.
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Whether fetched bytes are a whole file of their kind, so they may replace the local one.
std::string ProblemWith(const std::string& name, std::span<const std::uint8_t> bytes) {
    std::string error;
    // The avatar has to decode as a PNG; any other name is checked as a profile record. An empty
    // result means the bytes are fine.
    if (name == FacebookManager::FacebookUserAvatarPath)
        return eng::PngCodec::Decode(bytes, error) ? std::string() : "not a picture: " + error;
    return DataPersistent::ReadDataExist<FacebookUserData>(bytes) ? std::string() : "not a profile record";
}

// Sends file `index` and, once the store answered, the next one.
void PushFrom(std::shared_ptr<ICloudStore> store, size_t index, FacebookManager::FileDone done) {
    if (index >= kProfileFiles.size()) return;
    const std::string& name = kProfileFiles[index];
    std::optional<std::vector<std::uint8_t>> bytes = ReadLocal(name);
    if (!bytes) {
        eng::Log::Error("Backup of {}: there is no such local file", name);
        // A missing file counts as a failure of that file alone, and the walk goes on to the next
        // one.
        if (done) done(false);
        return PushFrom(std::move(store), index + 1, std::move(done));
    }
    // Taken before `store` moves into the callback. The callback owns the pointer from then on and
    // hands it to the next step, so the store is shared along the whole walk.
    ICloudStore& target = *store;
    target.Put(name, std::move(*bytes), [store = std::move(store), index, done = std::move(done)](bool ok) mutable {
        if (ok) eng::Log::Info("Finished uploading {}", kProfileFiles[index]);
        else eng::Log::Error("Backup of {} failed", kProfileFiles[index]);
        if (done) done(ok);
        PushFrom(std::move(store), index + 1, std::move(done));
    });
}

}  // namespace

// The callback runs once per file, so twice for a full backup, each time with that file's own
// result. It does not run when CloudStore gives no store.
void FacebookManager::BackupToSever(FileDone OnComplete) {
    if (std::shared_ptr<ICloudStore> store = CloudStore()) PushFrom(std::move(store), 0, std::move(OnComplete));
}

// Reports once per file, as the backup does. A failed file does not stop the next one from being
// fetched.
void FacebookManager::RestoreFromServer(FileDone OnRestoreFinished) {
    if (std::shared_ptr<ICloudStore> store = CloudStore()) FetchFrom(std::move(store), 0, std::move(OnRestoreFinished));
}

// Fetches file `index`, replaces the local copy when it reads whole, then fetches the next one.
void FacebookManager::FetchFrom(std::shared_ptr<ICloudStore> store, size_t index, FileDone done) {
    if (index >= kProfileFiles.size()) return;
    ICloudStore& source = *store;
    source.Get(kProfileFiles[index], [token = eng::Ref<FacebookManager>(this), store = std::move(store), index,
                                      done = std::move(done)](bool ok, std::vector<std::uint8_t> bytes) mutable {
        const std::string& name = kProfileFiles[index];
        // A failed fetch short-circuits here, so the local file is left alone. The manager is not
        // needed for this step, and the file is replaced even if the manager is already gone.
        ok = ok && Replace(name, bytes);
        if (ok) eng::Log::Info("Finished downloaded {}", DataPersistent::FullPath(name, true));
        // Memory is refreshed before `done` runs, so the caller already sees the restored data.
        if (FacebookManager* self = token.Get(); self && ok) self->OnFileRestored(name);
        if (done) done(ok);
        // Looked up again because `done` may have destroyed the manager; in that case the walk
        // ends here.
        if (FacebookManager* self = token.Get()) self->FetchFrom(std::move(store), index + 1, std::move(done));
    });
}

bool FacebookManager::Replace(const std::string& name, std::span<const std::uint8_t> bytes) {
    // The check comes before the write, so bytes that do not read as their kind never replace a
    // good file.
    if (const std::string problem = ProblemWith(name, bytes); !problem.empty()) {
        eng::Log::Error("Restore of {}: {}; the local file is kept", name, problem);
        return false;
    }
    std::string error;
    if (eng::AtomicFile::Write(DataPersistent::FullPath(name, true), bytes, error)) return true;
    eng::Log::Error("Restore of {}: {}", name, error);
    return false;
}

void FacebookManager::OnFileRestored(const std::string& name) {
    // Dropping the picture makes the next avatarTexture call read the restored file. The profile
    // has no such lazy path and is read again at once.
    if (name == FacebookUserAvatarPath) avatar.reset();
    else facebookUserData = DataPersistent::ReadDataExist<FacebookUserData>(FacebookUserDataPath, true);
}

FacebookManager* FacebookManager::Spawn(const ServicesConfig& config) {
    eng::GameObject& object = eng::World::Current().CreateGameObject("FacebookManager");
    eng::DontDestroyOnLoad(object);
    FacebookManager& manager = object.AddComponent<FacebookManager>();
    // Kept because CloudStore later picks the backup store from it.
    manager.services = config;
    if (config.profile.Configured()) manager.UseProvider(std::make_unique<HttpProfileProvider>(config.profile));
    else manager.UseProvider(std::make_unique<LocalProfileProvider>());
    return &manager;
}

void FacebookManager::UseProvider(std::unique_ptr<ISignInProvider> provider) {
    signIn = std::move(provider);
    InitUserData();
}

// Prefers the profile saved on disk and asks the provider only when none can be read. Without a
// signed-in player it does nothing.
void FacebookManager::InitUserData() {
    if (!IsSignedIn()) return;
    facebookUserData = DataPersistent::ReadDataExist<FacebookUserData>(FacebookUserDataPath, true);
    if (!facebookUserData) GetUserData();
}

void FacebookManager::Update() {
    if (signIn) signIn->Tick();
}

// Needs a provider set by UseProvider. A player who is already signed in gets the callback at
// once, with true.
void FacebookManager::Login(LoginDone OnLoginComplete) {
    if (IsSignedIn()) {
        if (OnLoginComplete) OnLoginComplete(true);
        return;
    }
    signIn->SignIn([token = eng::Ref<FacebookManager>(this), done = std::move(OnLoginComplete)](bool ok) {
        FacebookManager* self = token.Get();
        // The provider's yes counts only if the manager still exists and sees itself signed in.
        // `self` is used below only when `ok` holds, and a vanished manager still reports false to
        // the caller.
        ok = ok && self && self->IsSignedIn();
        // This only starts the request, so a successful login does not promise that the name or id
        // has been loaded yet.
        if (ok) self->GetUserData();
        eng::Log::Info(ok ? "Facebook Login OK" : "Facebook Login Fail");
        if (done) done(ok);
    });
}

void FacebookManager::Logout() {
    if (signIn) signIn->SignOut();
    Clear();
}

void FacebookManager::GetUserData() {
    // An empty record replaces the old one until the answer arrives. It has no id, so CloudStore
    // gives no store in the meantime and one player's backup cannot go under the previous player's
    // id.
    facebookUserData = FacebookUserData{};
    signIn->RequestProfile([token = eng::Ref<FacebookManager>(this)](std::optional<SignInProfile> p, const std::string& e) {
        if (FacebookManager* self = token.Get()) self->OnProfile(std::move(p), e);
    });
}

// On failure the empty record from GetUserData stays in memory and nothing is saved.
void FacebookManager::OnProfile(std::optional<SignInProfile> profile, const std::string& error) {
    if (!profile) {
        eng::Log::Warning("Get data user fail: {}", error);
        return;
    }
    eng::Log::Info("Get data user OK");
    // Has to come first, since Save and DownloadAvatar both read this field.
    facebookUserData = FacebookUserData{profile->id, profile->name, profile->pictureUrl};
    avatar.reset();
    Save();
    DownloadAvatar();
}

void FacebookManager::Save() {
    if (facebookUserData) DataPersistent::SaveData(FacebookUserDataPath, *facebookUserData, true);
}

// Deletes the two files only; the copies in memory stay.
void FacebookManager::Clear() {
    DataPersistent::ClearData(FacebookUserDataPath, true);
    DataPersistent::ClearData(FacebookUserAvatarPath, true);
}

void FacebookManager::DownloadAvatar() {
    const std::optional<std::string> url = facebookUserData ? facebookUserData->avatarUrl : std::nullopt;
    if (!url) {
        eng::Log::Error("The profile has no picture to download");
        return;
    }
    if (const std::string problem = eng::HttpClient::UrlProblem(*url); !problem.empty()) {
        eng::Log::Error("Avatar not fetched: {}", problem);
        return;
    }
    // avatarTexture comes here on each call that finds no picture, so the flag keeps a second
    // download from starting beside the first.
    if (downloading) return;
    // Set before the request, so that an answer delivered at once can clear it and is not
    // overwritten afterwards.
    downloading = true;
    eng::PictureDownloader::Request(*url, [token = eng::Ref<FacebookManager>(this)](const eng::PictureDownloadResult& r) {
        FacebookManager* self = token.Get();
        if (!self) return;
        // Cleared before the result is looked at, so a failed download can be tried again.
        self->downloading = false;
        if (!r.ok) return eng::Log::Error("Avatar download failed: {}", r.error);
        eng::Picture picture = ToAvatarSize(r.picture);
        std::string error;
        if (!eng::PngCodec::WriteFile(AvatarFile(), picture, error)) eng::Log::Error("Avatar not saved: {}", error);
        // The picture is used even if saving it failed; it then lasts only as long as this copy in
        // memory.
        self->avatar = std::move(picture);
    });
}

// Looks in memory, then on disk, and otherwise starts a download and returns null, so callers ask
// again later. The pointer refers to `avatar` and must not be kept, because a new profile, a
// restore or a finished download replaces that picture.
const eng::Picture* FacebookManager::avatarTexture() {
    if (!IsSignedIn()) return nullptr;
    if (avatar) return &*avatar;
    std::string error;
    if (std::optional<eng::Picture> saved = eng::PngCodec::ReadFile(AvatarFile(), error)) {
        avatar = ToAvatarSize(*saved);
        return &*avatar;
    }
    DownloadAvatar();
    return nullptr;
}

// Null unless the player is signed in with a loaded profile whose id passes IsSafeName. Each call
// builds a new store.
std::shared_ptr<ICloudStore> FacebookManager::CloudStore() const {
    if (!IsSignedIn() || !facebookUserData || !facebookUserData->id) return nullptr;
    if (!ICloudStore::IsSafeName(*facebookUserData->id)) return nullptr;
    return CloudCommand::StoreFor(services, *facebookUserData->id);
}

// Scales by picking the nearest source pixel, without blending, and stretches a picture that is
// not square. An invalid picture, or one that already has the right size, is returned as it is.
eng::Picture FacebookManager::ToAvatarSize(const eng::Picture& picture) {
    if (!picture.valid() || (picture.width == kAvatarSize && picture.height == kAvatarSize)) return picture;
    eng::Picture out{kAvatarSize, kAvatarSize, std::vector<uint8_t>(kAvatarSize * kAvatarSize * 4)};
    for (int y = 0; y < kAvatarSize; ++y)
        for (int x = 0; x < kAvatarSize; ++x) {
            // Multiplying before dividing keeps the fraction: with a source twice as wide, x = 3
            // reads column 6; with one half as wide, x = 3 reads column 1. As x stays below
            // kAvatarSize, the column stays below the source width. The factor 4 is the bytes of
            // one RGBA pixel.
            const size_t from = (static_cast<size_t>(y * picture.height / kAvatarSize) * picture.width +
                                 static_cast<size_t>(x * picture.width / kAvatarSize)) * 4;
            std::copy_n(picture.rgba.begin() + static_cast<std::ptrdiff_t>(from), 4,
                        out.rgba.begin() + (static_cast<std::ptrdiff_t>(y) * kAvatarSize + x) * 4);
        }
    return out;
}

}  // namespace game

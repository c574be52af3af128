/*
 * Runs the start-up sequence up to the menu. Awake registers the instance and brings up the
 * managers, which the popup camera set-up after it relies on. Start launches IEStart, which loads
 * the player's data, starts notifications, waits, and then compares versions. Both outcomes end in
 * Next: directly, or once the update message closes. The version text, flags and callback are
 * static, so other screens can read or set them without a splash instance.
 */
#include "game/ui/SplashScene.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/routine/RoutineScheduler.h"
#include "game/data/GameAssetsManager.h"
#include "game/data/SaveHealth.h"
#include "game/data/UserData.h"
#include "game/services/GameNotificationsManager.h"
#include "game/ui/AudioManager.h"
#include "game/ui/Loader.h"
#include "game/ui/PopupManager.h"
#include "game/ui/PopupMessage.h"
#include "game/ui/PopupNoticeSink.h"
#include "game/ui/ScreensOfUserData.h"
#include "game/ui/StorePage.h"

namespace game {

std::shared_ptr<const eng::Sprite> SplashScene::GetSplashBg() const {
    const eng::Image* image = img_GameBG.Get();
    return image ? image->sprite.sprite : nullptr;
}

void SplashScene::Awake() {
    instance = eng::Ref<SplashScene>(this);
    isPickTool = _isPickTool;
    // This comes before the camera is handed over below, since on a first run the popup manager
    // does not exist until this call.
    SpawnRunManagers();
    ShowRandomLoadingPicture();
    if (PopupManager* popups = PopupManager::Instance()) popups->OnSetupCamera(CameraUI.Get());
}

// The managers of the whole run exist once; a splash reached again finds them in place.
void SplashScene::SpawnRunManagers() {
    // Spawn is tried only when no instance exists, and a failure is logged without stopping the
    // start-up.
    if (!AudioManager::Instance() && !AudioManager::Spawn()) eng::Log::Error("{} is missing", AudioManager::kResourcePath);
    if (!UserData::Instance() && !UserData::Spawn()) eng::Log::Error("{} is missing", UserData::kResourcePath);
    if (!PopupManager::Instance() && !PopupManager::Spawn())
        eng::Log::Error("{} is missing", PopupManager::kResourcePath);
    // The notice sink and the screens are set on every call, even when the managers were already
    // in place.
    SaveHealth::SetNoticeSink(std::make_shared<PopupNoticeSink>());
    if (UserData* userData = UserData::Instance()) userData->SetScreens(std::make_shared<ScreensOfUserData>());
    (void)Loader::GetInstance();
}

void SplashScene::ShowRandomLoadingPicture() {
    eng::Image* image = img_GameBG.Get();
    const GameAssetsManager* assets = GameAssetsManager::Instance();
    // With no list to choose from, the picture already on the image stays.
    if (!image || !assets || assets->LoadingScreenSprite.empty()) return;
    const int count = static_cast<int>(assets->LoadingScreenSprite.size());
    image->sprite = assets->LoadingScreenSprite[static_cast<size_t>(eng::Random::Range(0, count))];
}

void SplashScene::Start() {
    BaseScene::Start();
    eng::StartRoutine(*this, IEStart());
}

void SplashScene::OnDestroy() {
    BaseScene::OnDestroy();
    // Only the registered splash clears the pointer, so an old one destroyed after a newer one's
    // Awake does not erase the newer.
    if (instance.Get() == this) instance.Reset();
}

void SplashScene::FitTablet() {
    const float aspect = static_cast<float>(eng::Screen::width()) / static_cast<float>(eng::Screen::height());
    // Rounding to three decimals lets near matches through: 768 by 1024 gives exactly 0.75, and
    // 601 by 801 gives 0.7503, which rounds to 0.75. A landscape 1024 by 768 gives 1.333 and keeps
    // its scale.
    if (std::round(aspect * 1000.f) / 1000.f != kTabletAspect) return;
    if (eng::Transform* bg = tfBGLoading.Get()) bg->SetLocalScale({1.2f, 1.f, 1.f});
}

eng::Routine SplashScene::IEStart() {
    FitTablet();
    // With the default values this reads "v 1.0.1".
    version = "v " + applicationVersion + "." + std::to_string(version_device);
    if (eng::Text* text = txtVersion.Get()) text->text = version;
    if (UserData* userData = UserData::Instance())
        userData->Init();
    else
        eng::Log::Error("The player's data cannot be loaded: there is no UserData");
    StartNotifications();
    if (!fastStart) co_yield eng::WaitForSeconds{kWaitSeconds};
    // Only a strictly newer published number asks: build 1 against published 1 goes straight to
    // the menu, against 2 it opens the message.
    if (version_device < versionSource->GetVersion())
        AskForUpdate();
    else
        Next();
}

// A splash reached again finds the service running and leaves its clocks alone.
void SplashScene::StartNotifications() {
    if (GameNotificationsManager::Instance()) return;
    if (GameNotificationsManager* notifications = GameNotificationsManager::Spawn()) notifications->Init();
}

void SplashScene::AskForUpdate() {
    PopupManager* popups = PopupManager::Instance();
    // Without popups nothing could ever close and call Next, so the splash moves on at once.
    if (!popups) return Next();
    // The close listener may outlive the splash, so it holds a Ref and checks it instead of
    // capturing this.
    const eng::Ref<SplashScene> self(this);
    popups->OpenPopup<PopupMessage>(PopupID::PopupMessage, [self](PopupMessage& message) {
        const std::string appId = versionSource->GetAppID();
        message.SetData(kUpdateTitle, kUpdateMessage, [appId] { StorePage::Open(appId); }, nullptr, "UPDATE", "No");
        message.onClose.AddListener([self] {
            if (SplashScene* splash = self.Get()) splash->Next();
        });
    });
}

void SplashScene::Next() {
    // The flag is raised before the callback runs, so a listener already sees it set; the menu
    // load is requested only after both.
    isLoaded = true;
    if (OnLoadingDone) OnLoadingDone();
    if (Loader* loader = Loader::GetInstance()) loader->LoadScene("MenuScene", true);
}

}  // namespace game

#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/ui/BaseScene.h"
#include "game/ui/VersionSource.h"

namespace game {

// The start-up scene's controller. When created it brings up the managers that live for the whole
// run (audio, user data, popups, loader) and shows a loading picture; on its first frame it loads
// every saved record (UserData::Init), starts the local notifications, waits 4 s (none with
// fastStart), asks for an update when the published version is newer than this build, and goes on
// to the menu.
class SplashScene : public BaseScene {
public:
    static constexpr float kWaitSeconds = 4.f;
    static constexpr float kTabletAspect = 0.75f;
    static constexpr const char* kUpdateTitle = "New Version";
    static constexpr const char* kUpdateMessage = "A new client version is available.Please update your game!";

    // The splash background's picture, reused by the loading screen.
    [[nodiscard]] std::shared_ptr<const eng::Sprite> GetSplashBg() const;

    eng::Ref<eng::Transform> tfBGLoading;
    eng::Ref<eng::Text> txtVersion;
    eng::Ref<eng::Image> img_GameBG;
    // This build's number, compared with the published one.
    int version_device = 1;
    bool _isPickTool = true;

    // Whether tools must be picked up from bundles (else all are handed out at level start).
    static inline bool isPickTool = true;
    // "v <application version>.<version_device>", shown here and in the settings.
    static inline std::string version;
    // The splash has finished and the menu is loading.
    static inline bool isLoaded = false;
    // Run once when the splash finishes.
    static inline std::function<void()> OnLoadingDone;
    // The application's version text; the executable sets its own.
    static inline std::string applicationVersion = "1.0";
    // Skips the 4 s wait (the --fast-start flag, tests).
    static inline bool fastStart = false;
    // Where the published version comes from; the remote configuration's defaults until replaced.
    static inline std::shared_ptr<const VersionSource> versionSource = std::make_shared<VersionSource>();

    [[nodiscard]] static SplashScene* Instance() { return instance.Get(); }
    // Brings up the managers of the whole run (audio, player data, popups, loader) where they are
    // missing; a run that starts past the splash calls it too.
    static void SpawnRunManagers();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowRandomLoadingPicture();
    void FitTablet();
    eng::Routine IEStart();
    // Brings up the local notifications of the whole run once.
    void StartNotifications();
    // Opens the update request; the menu loads when it closes, whichever way.
    void AskForUpdate();
    void Next();

    static inline eng::Ref<SplashScene> instance{};
};

}  // namespace game

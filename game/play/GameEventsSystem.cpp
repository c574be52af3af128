#include "game/play/GameEventsSystem.h"

#include "game/core/DeviceScreen.h"

namespace game {
void GameEventsSystem::Update() { CheckOrientation(); }

void GameEventsSystem::OnDestroy() { RemoveAllListenersOfAllEvents(); }

void GameEventsSystem::CheckOrientation() {
    const int width = DeviceScreen::width();
    const int height = DeviceScreen::height();
    if (width < height && currentOrient == Orient::Landscape) {
        currentOrient = Orient::Portrait;
        OnDeviceOrientChange.Invoke(Orient::Portrait);
        return;
    }
    // A square screen counts as landscape.
    if (width >= height && currentOrient == Orient::Portrait) {
        currentOrient = Orient::Landscape;
        OnDeviceOrientChange.Invoke(Orient::Landscape);
    }
}

void GameEventsSystem::RemoveAllListenersOfAllEvents() {
    OnPlayerStartMove.RemoveAllListeners();
    OnStopAnimCamera.RemoveAllListeners();
    OnPlayerSwitchSkin.RemoveAllListeners();
    OnPlayerSwitchPet.RemoveAllListeners();
    OnViewFullMap.RemoveAllListeners();
    OnEndWarmup.RemoveAllListeners();
    OnEnemyDoneSeek.RemoveAllListeners();
    OnEnemyStartSeek.RemoveAllListeners();
    OnPlayerInputStop.RemoveAllListeners();
    OnPlayerInputDrag.RemoveAllListeners();
    OnPlayerHide.RemoveAllListeners();
    OnMapLoaded.RemoveAllListeners();
    OnDeviceOrientChange.RemoveAllListeners();
    OnHoverIcon.RemoveAllListeners();
    OnEndTutorial.RemoveAllListeners();
    OnPlayNextTutorial.RemoveAllListeners();
    OnPlayerBeginGameMoving.RemoveAllListeners();
    OnSkipAnim.RemoveAllListeners();
    OnPlayerUseToolSuccess.RemoveAllListeners();
    OnPlayerUseToolFail.RemoveAllListeners();
    OnPlayerEnterPickTool.RemoveAllListeners();
    OnPlayerExitPickTool.RemoveAllListeners();
    OnPlayerEnterUseTool.RemoveAllListeners();
    OnPlayerExitUseTool.RemoveAllListeners();
    OnPlayerPickToolSuccess.RemoveAllListeners();
    OnPlayerHasBeenCaught.RemoveAllListeners();
    OnPlayerBeaten.RemoveAllListeners();
    OnPlayerScore.RemoveAllListeners();
    OnGameOver.RemoveAllListeners();
    OnPlayerBeFear.RemoveAllListeners();
    OnEnemyRunToPlayer.RemoveAllListeners();
    OnEnemySurprise.RemoveAllListeners();
    OnEnemyAngryAfterTrigger.RemoveAllListeners();
    OnEnemyStartUse.RemoveAllListeners();
    OnEnemyStartFix.RemoveAllListeners();
    OnEnemyTaskChange.RemoveAllListeners();
    OnCameraSetZoom.RemoveAllListeners();
    OnPlayerActiveBooster.RemoveAllListeners();
    OnToggleAdsAndUI.RemoveAllListeners();
    OnAdsRewardEnd.RemoveAllListeners();
}

}  // namespace game

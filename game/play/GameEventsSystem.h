#pragma once
#include "engine/core/Component.h"
#include "game/play/GameEventHandlers.h"
#include "game/play/Orient.h"

namespace game {

// The hub every part of a level talks through: forty static events that raisers Invoke and
// interested components listen to. A scene that plays a level (and the menu, for orientation)
// carries one hub component; it watches the screen every frame and announces each change between
// portrait and landscape, and when it is destroyed with its scene it drops every listener of every
// event, so that no listener of that scene's objects can run again. The events and the last seen
// orientation live for the whole run.
class GameEventsSystem : public eng::Component {
public:
    void Update() override;
    void OnDestroy() override;

    // Compares the screen with currentOrient and raises OnDeviceOrientChange on a change.
    static void CheckOrientation();
    static void RemoveAllListenersOfAllEvents();

    static inline Orient currentOrient = Orient::Portrait;

    static inline OnPlayerStartMoveHandler OnPlayerStartMove;
    static inline OnStopAnimCameraHandler OnStopAnimCamera;
    static inline OnPlayerSwitchSkinHandler OnPlayerSwitchSkin;
    static inline OnPlayerSwitchSkinHandler OnPlayerSwitchPet;
    static inline OnViewFullMapHandler OnViewFullMap;
    static inline OnEndWarmupHandler OnEndWarmup;
    static inline OnEnemyDoneSeekHandler OnEnemyDoneSeek;
    static inline OnEnemyStartSeekHandler OnEnemyStartSeek;
    static inline OnPlayerInputStopHandler OnPlayerInputStop;
    static inline OnPlayerInputDragHandler OnPlayerInputDrag;
    static inline OnPlayerHideHandler OnPlayerHide;
    static inline OnMapLoadedHandler OnMapLoaded;
    static inline OnDeviceOrientChangeHandler OnDeviceOrientChange;
    static inline OnHoverIconHandler OnHoverIcon;
    static inline OnEndTutorialHandler OnEndTutorial;
    static inline OnPlayNextTutorialHandler OnPlayNextTutorial;
    static inline OnPlayerBeginGameMovingHandler OnPlayerBeginGameMoving;
    static inline OnSkipAnimHandler OnSkipAnim;
    static inline PlayerUseToolSuccessHandler OnPlayerUseToolSuccess;
    static inline PlayerUseToolFailHandler OnPlayerUseToolFail;
    static inline PlayerEnterPickToolHandler OnPlayerEnterPickTool;
    static inline PlayerExitPickToolHandler OnPlayerExitPickTool;
    static inline PlayerEnterUseToolHandler OnPlayerEnterUseTool;
    static inline PlayerExitUseToolHandler OnPlayerExitUseTool;
    static inline PlayerPickToolSuccessHandler OnPlayerPickToolSuccess;
    static inline PlayerHasBeenCaughtHandler OnPlayerHasBeenCaught;
    static inline PlayerBeatenHandler OnPlayerBeaten;
    static inline PlayerScoreHandler OnPlayerScore;
    static inline GameOverHandler OnGameOver;
    static inline OnPlayerBeFearHandler OnPlayerBeFear;
    static inline OnEnemyRunToPlayerHandler OnEnemyRunToPlayer;
    static inline OnEnemySurpriseHandler OnEnemySurprise;
    static inline OnEnemyAngryAfterTriggerHandler OnEnemyAngryAfterTrigger;
    static inline OnEnemyStartUseHandler OnEnemyStartUse;
    static inline OnEnemyStartFixHandler OnEnemyStartFix;
    static inline OnEnemyTaskChangeHandler OnEnemyTaskChange;
    static inline OnCameraSetZoomHandler OnCameraSetZoom;
    static inline OnPlayerActiveBoosterHandler OnPlayerActiveBooster;
    static inline OnToggleAdsHandler OnToggleAdsAndUI;
    static inline OnAdsRewardEndHandler OnAdsRewardEnd;
};

}  // namespace game

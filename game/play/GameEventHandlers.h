/*
 * Gives a game-wide event hub its vocabulary: the types of its events, and an X-macro list that
 * binds those types to field names. A user passes the list a macro taking a class and a field, and
 * the list expands it once per event. Listeners take the arguments in the order given here, as
 * CameraManager's reactions do, so changing a type's arguments means changing the listeners and
 * the places that raise it.
 */
#pragma once
#include <string>
#include <vector>

#include "game/data/ItemID.h"
#include "game/level/ToolInfo.h"
#include "game/play/Orient.h"
#include "game/play/OvoEvent.h"

namespace game {

// Forward declarations are enough because the events carry these types by pointer; a listener that
// uses the object includes its header.
class CoverObject;
class EnemyController;
class EnemyTask;
class Item;
class LevelPrefab;
class PlayerController;
class PrankObjective;
class PrankToolBundle;

// The event classes of the game event hub: each only fixes its event's argument types. They are
// kept together because each is one line and they only make sense as the hub's vocabulary.
// Scene objects travel as pointers that are valid for the duration of the raise.
class OnPlayerStartMoveHandler : public OvoEvent<> {};
class OnStopAnimCameraHandler : public OvoEvent<> {};
// Serves two fields in the list, OnPlayerSwitchSkin and OnPlayerSwitchPet, so the type alone does
// not tell which event was raised.
class OnPlayerSwitchSkinHandler : public OvoEvent<ItemID> {};
// For the camera, true sends it to the full-map position and false returns it to the player.
class OnViewFullMapHandler : public OvoEvent<bool> {};
class OnEndWarmupHandler : public OvoEvent<> {};
class OnEnemyDoneSeekHandler : public OvoEvent<> {};
class OnEnemyStartSeekHandler : public OvoEvent<EnemyController*> {};
class OnPlayerInputStopHandler : public OvoEvent<> {};
class OnPlayerInputDragHandler : public OvoEvent<> {};
class OnPlayerHideHandler : public OvoEvent<PlayerController*, CoverObject*> {};
// The camera jumps onto its goals here, so they have to be set up before the raise.
class OnMapLoadedHandler : public OvoEvent<LevelPrefab*> {};
class OnDeviceOrientChangeHandler : public OvoEvent<Orient> {};
class OnHoverIconHandler : public OvoEvent<> {};
class OnEndTutorialHandler : public OvoEvent<> {};
// The string travels by reference, so a listener that needs the text later has to copy it.
class OnPlayNextTutorialHandler : public OvoEvent<Item*, const std::string&> {};
class OnPlayerBeginGameMovingHandler : public OvoEvent<> {};
class OnSkipAnimHandler : public OvoEvent<> {};
class PlayerUseToolSuccessHandler : public OvoEvent<PrankObjective*> {};
class PlayerUseToolFailHandler : public OvoEvent<const std::vector<ToolInfo>&, PrankObjective*> {};
class PlayerEnterPickToolHandler : public OvoEvent<PrankToolBundle*> {};
class PlayerExitPickToolHandler : public OvoEvent<> {};
class PlayerEnterUseToolHandler : public OvoEvent<PrankObjective*, const std::vector<ToolInfo>&, bool> {};
class PlayerExitUseToolHandler : public OvoEvent<PrankObjective*> {};
class PlayerPickToolSuccessHandler : public OvoEvent<PrankToolBundle*> {};
// The camera zooms on the enemy for this event but on the player for OnPlayerBeFearHandler, though
// both carry the same pair; the enemy comes first.
class PlayerHasBeenCaughtHandler : public OvoEvent<EnemyController*, PlayerController*> {};
class PlayerBeatenHandler : public OvoEvent<> {};
class PlayerScoreHandler : public OvoEvent<PrankObjective*> {};
// The flag is true for a win; the camera ignores a loss.
class GameOverHandler : public OvoEvent<bool> {};
class OnPlayerBeFearHandler : public OvoEvent<EnemyController*, PlayerController*> {};
class OnEnemyRunToPlayerHandler : public OvoEvent<EnemyController*, PlayerController*> {};
// With a null objective or a currency trap the camera stays put.
class OnEnemySurpriseHandler : public OvoEvent<EnemyController*, PrankObjective*> {};
class OnEnemyAngryAfterTriggerHandler : public OvoEvent<EnemyController*, PrankObjective*> {};
class OnEnemyStartUseHandler : public OvoEvent<EnemyController*, PrankObjective*> {};
// Ends a zoom: the camera goes back to the player whichever enemy and item are passed.
class OnEnemyStartFixHandler : public OvoEvent<EnemyController*, Item*> {};
class OnEnemyTaskChangeHandler : public OvoEvent<EnemyTask*> {};
// Raised by CameraManager::SetZoom after the state has changed; a forced call can raise it with
// the same value twice in a row.
class OnCameraSetZoomHandler : public OvoEvent<bool> {};
class OnPlayerActiveBoosterHandler : public OvoEvent<PlayerController*, ItemID> {};
// Its field in the list is named OnToggleAdsAndUI, so searching for the class name alone misses
// the uses.
class OnToggleAdsHandler : public OvoEvent<bool> {};
class OnAdsRewardEndHandler : public OvoEvent<bool> {};

}  // namespace game

// The hub's forty events, each once: its class, then its field on GameEventsSystem. Everything
// that concerns the whole set (the fields, dropping every listener, visiting every event) is
// expanded from this list, so an event is added or removed here and nowhere else.
#define GAME_EVENTS_SYSTEM_EVENTS(EVENT) \
    EVENT(OnPlayerStartMoveHandler, OnPlayerStartMove) \
    EVENT(OnStopAnimCameraHandler, OnStopAnimCamera) \
    EVENT(OnPlayerSwitchSkinHandler, OnPlayerSwitchSkin) \
    EVENT(OnPlayerSwitchSkinHandler, OnPlayerSwitchPet) \
    EVENT(OnViewFullMapHandler, OnViewFullMap) \
    EVENT(OnEndWarmupHandler, OnEndWarmup) \
    EVENT(OnEnemyDoneSeekHandler, OnEnemyDoneSeek) \
    EVENT(OnEnemyStartSeekHandler, OnEnemyStartSeek) \
    EVENT(OnPlayerInputStopHandler, OnPlayerInputStop) \
    EVENT(OnPlayerInputDragHandler, OnPlayerInputDrag) \
    EVENT(OnPlayerHideHandler, OnPlayerHide) \
    EVENT(OnMapLoadedHandler, OnMapLoaded) \
    EVENT(OnDeviceOrientChangeHandler, OnDeviceOrientChange) \
    EVENT(OnHoverIconHandler, OnHoverIcon) \
    EVENT(OnEndTutorialHandler, OnEndTutorial) \
    EVENT(OnPlayNextTutorialHandler, OnPlayNextTutorial) \
    EVENT(OnPlayerBeginGameMovingHandler, OnPlayerBeginGameMoving) \
    EVENT(OnSkipAnimHandler, OnSkipAnim) \
    EVENT(PlayerUseToolSuccessHandler, OnPlayerUseToolSuccess) \
    EVENT(PlayerUseToolFailHandler, OnPlayerUseToolFail) \
    EVENT(PlayerEnterPickToolHandler, OnPlayerEnterPickTool) \
    EVENT(PlayerExitPickToolHandler, OnPlayerExitPickTool) \
    EVENT(PlayerEnterUseToolHandler, OnPlayerEnterUseTool) \
    EVENT(PlayerExitUseToolHandler, OnPlayerExitUseTool) \
    EVENT(PlayerPickToolSuccessHandler, OnPlayerPickToolSuccess) \
    EVENT(PlayerHasBeenCaughtHandler, OnPlayerHasBeenCaught) \
    EVENT(PlayerBeatenHandler, OnPlayerBeaten) \
    EVENT(PlayerScoreHandler, OnPlayerScore) \
    EVENT(GameOverHandler, OnGameOver) \
    EVENT(OnPlayerBeFearHandler, OnPlayerBeFear) \
    EVENT(OnEnemyRunToPlayerHandler, OnEnemyRunToPlayer) \
    EVENT(OnEnemySurpriseHandler, OnEnemySurprise) \
    EVENT(OnEnemyAngryAfterTriggerHandler, OnEnemyAngryAfterTrigger) \
    EVENT(OnEnemyStartUseHandler, OnEnemyStartUse) \
    EVENT(OnEnemyStartFixHandler, OnEnemyStartFix) \
    EVENT(OnEnemyTaskChangeHandler, OnEnemyTaskChange) \
    EVENT(OnCameraSetZoomHandler, OnCameraSetZoom) \
    EVENT(OnPlayerActiveBoosterHandler, OnPlayerActiveBooster) \
    EVENT(OnToggleAdsHandler, OnToggleAdsAndUI) \
    EVENT(OnAdsRewardEndHandler, OnAdsRewardEnd)


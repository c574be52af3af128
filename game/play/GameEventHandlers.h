/*
 * Gives each game event its own C++ type with a fixed argument list. The classes add no members:
 * adding, removing and invoking listeners comes from OvoEvent, and GameEventsSystem holds the
 * static instances. Events with equal arguments still get distinct types, so one cannot be passed
 * where another is expected. A new event needs a class here, a static member in GameEventsSystem
 * and a line in its RemoveAllListenersOfAllEvents.
 */
#pragma once
#include <string>
#include <vector>

#include "game/data/ItemID.h"
#include "game/level/ToolInfo.h"
#include "game/play/Orient.h"
#include "game/play/OvoEvent.h"

namespace game {

// Forward declarations are enough here because the events name these classes only as pointers; a
// listener that uses the object must include its header.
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
// Serves two events of the hub, OnPlayerSwitchSkin and OnPlayerSwitchPet, so the type alone does
// not tell which one was raised.
class OnPlayerSwitchSkinHandler : public OvoEvent<ItemID> {};
class OnViewFullMapHandler : public OvoEvent<bool> {};
// GameManager raises this while its state is still WarmUp and moves to Playing only after the
// listeners have returned.
class OnEndWarmupHandler : public OvoEvent<> {};
class OnEnemyDoneSeekHandler : public OvoEvent<> {};
class OnEnemyStartSeekHandler : public OvoEvent<EnemyController*> {};
class OnPlayerInputStopHandler : public OvoEvent<> {};
class OnPlayerInputDragHandler : public OvoEvent<> {};
class OnPlayerHideHandler : public OvoEvent<PlayerController*, CoverObject*> {};
class OnMapLoadedHandler : public OvoEvent<LevelPrefab*> {};
class OnDeviceOrientChangeHandler : public OvoEvent<Orient> {};
class OnHoverIconHandler : public OvoEvent<> {};
class OnEndTutorialHandler : public OvoEvent<> {};
class OnPlayNextTutorialHandler : public OvoEvent<Item*, const std::string&> {};
class OnPlayerBeginGameMovingHandler : public OvoEvent<> {};
class OnSkipAnimHandler : public OvoEvent<> {};
class PlayerUseToolSuccessHandler : public OvoEvent<PrankObjective*> {};
// The tool list travels by const reference, so a listener that needs it after the raise must keep
// its own copy.
class PlayerUseToolFailHandler : public OvoEvent<const std::vector<ToolInfo>&, PrankObjective*> {};
class PlayerEnterPickToolHandler : public OvoEvent<PrankToolBundle*> {};
class PlayerExitPickToolHandler : public OvoEvent<> {};
class PlayerEnterUseToolHandler : public OvoEvent<PrankObjective*, const std::vector<ToolInfo>&, bool> {};
class PlayerExitUseToolHandler : public OvoEvent<PrankObjective*> {};
class PlayerPickToolSuccessHandler : public OvoEvent<PrankToolBundle*> {};
class PlayerHasBeenCaughtHandler : public OvoEvent<EnemyController*, PlayerController*> {};
// This is the event that ends the play as a loss in GameManager; PlayerHasBeenCaughtHandler there
// only sets IsGameEnd.
class PlayerBeatenHandler : public OvoEvent<> {};
class PlayerScoreHandler : public OvoEvent<PrankObjective*> {};
// The argument is true for a win and false for a loss.
class GameOverHandler : public OvoEvent<bool> {};
class OnPlayerBeFearHandler : public OvoEvent<EnemyController*, PlayerController*> {};
class OnEnemyRunToPlayerHandler : public OvoEvent<EnemyController*, PlayerController*> {};
class OnEnemySurpriseHandler : public OvoEvent<EnemyController*, PrankObjective*> {};
class OnEnemyAngryAfterTriggerHandler : public OvoEvent<EnemyController*, PrankObjective*> {};
class OnEnemyStartUseHandler : public OvoEvent<EnemyController*, PrankObjective*> {};
class OnEnemyStartFixHandler : public OvoEvent<EnemyController*, Item*> {};
class OnEnemyTaskChangeHandler : public OvoEvent<EnemyTask*> {};
class OnCameraSetZoomHandler : public OvoEvent<bool> {};
class OnPlayerActiveBoosterHandler : public OvoEvent<PlayerController*, ItemID> {};
class OnToggleAdsHandler : public OvoEvent<bool> {};
class OnAdsRewardEndHandler : public OvoEvent<bool> {};

}  // namespace game

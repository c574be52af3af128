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
    // Calls visit(event) for each of the forty events, in the list's order.
    template <typename Visit>
    static void ForEachEvent(Visit&& visit);

    static inline Orient currentOrient = Orient::Portrait;

    // One static field per event of the list in GameEventHandlers.h (OnGameOver, OnSkipAnim...).
#define GAME_EVENTS_SYSTEM_FIELD(Handler, name) static inline Handler name;
    GAME_EVENTS_SYSTEM_EVENTS(GAME_EVENTS_SYSTEM_FIELD)
#undef GAME_EVENTS_SYSTEM_FIELD
};

template <typename Visit>
void GameEventsSystem::ForEachEvent(Visit&& visit) {
#define GAME_EVENTS_SYSTEM_VISIT(Handler, name) visit(name);
    GAME_EVENTS_SYSTEM_EVENTS(GAME_EVENTS_SYSTEM_VISIT)
#undef GAME_EVENTS_SYSTEM_VISIT
}

}  // namespace game

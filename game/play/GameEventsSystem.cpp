/*
 * Turns a per-frame comparison of screen width and height into an orientation event, raised only
 * when the result differs from the stored value, and empties the events at teardown.
 */
#include "game/play/GameEventsSystem.h"

#include "game/core/DeviceScreen.h"

namespace game {
void GameEventsSystem::Update() { CheckOrientation(); }

void GameEventsSystem::OnDestroy() { RemoveAllListenersOfAllEvents(); }

void GameEventsSystem::CheckOrientation() {
    const int width = DeviceScreen::width();
    const int height = DeviceScreen::height();
    if (width < height && currentOrient == Orient::Landscape) {
        // Stored before the event goes out, so a listener reading currentOrient already sees the
        // new value.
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
    ForEachEvent([](auto& event) { event.RemoveAllListeners(); });
}

}  // namespace game

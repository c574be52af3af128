/*
 * Stores the value before announcing it, so listeners that read MarketingOn see the change.
 */
#include "game/play/MarketingMode.h"

#include "game/play/GameEventsSystem.h"

namespace game {

void MarketingMode::Set(bool value) {
    if (value == on) return;
    on = value;
    GameEventsSystem::OnToggleAdsAndUI.Invoke(on);
}

}  // namespace game

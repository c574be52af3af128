#pragma once
#include "engine/core/Component.h"
#include "game/ui/PopupID.h"

namespace game {

// Base of every popup. So far only its identity and the hook the game manager runs when the first
// popup of a level has finished showing; opening, closing and animation come with the popup system.
class Popup : public eng::Component {
public:
    // Run once the popup has finished showing; empty unless a popup needs it.
    virtual void OnShowDone() {}

    PopupID popupID = PopupID::None;
};

}  // namespace game

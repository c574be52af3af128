#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "game/ui/PopupID.h"

namespace game {

// Opens a popup when its button is pressed (the game scene's pause button opens the in-game
// settings). Put it on the button's object and name the popup.
class OpenPopupButton : public eng::Component {
public:
    PopupID popupID = PopupID::None;
    // The button pressed; the one on this object when not set.
    eng::Ref<eng::Button> button;

    void Open() const;

protected:
    void Start() override;
};

}  // namespace game

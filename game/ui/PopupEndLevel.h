#pragma once
#include "game/ui/Popup.h"

namespace game {

// Shown once the last level of the catalogue has been won: a thank-you with a rating button.
// However it closes, the player goes back to the menu.
class PopupEndLevel : public Popup {
public:
    void OnShow() override;

    eng::Ref<eng::Button> btnClose;
    eng::Ref<eng::Button> btnRate;
};

}  // namespace game

/*
 * Wires a button to open a popup; Bind drops the button's earlier click listeners, and popupID is
 * read at each press, not at Start.
 */
#include "game/ui/OpenPopupButton.h"

#include "engine/core/GameObject.h"
#include "game/ui/Popup.h"
#include "game/ui/PopupManager.h"

namespace game {

void OpenPopupButton::Start() {
    if (!button)
        if (eng::Button* own = gameObject().GetComponent<eng::Button>()) button = eng::Ref<eng::Button>(own);
    Popup::Bind(button, [this] { Open(); });
}

void OpenPopupButton::Open() const {
    Popup::PlaySound("BtnClick");
    if (PopupManager* popups = PopupManager::Instance()) popups->OpenPopup(popupID);
}

}  // namespace game

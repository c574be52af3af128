#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/Singleton.h"
#include "game/play/OvoEvent.h"
#include "game/ui/Popup.h"
#include "game/ui/PopupID.h"

namespace game {

class PopupShowDoneHandler : public OvoEvent<PopupID, Popup*> {};
class PopupCloseDoneHandler : public OvoEvent<PopupID> {};

// Opens and closes the game's popups. So far only the counts and the two class-wide notifications
// the level's pause logic listens to; opening, closing and the back key come with the popup system.
class PopupManager : public Singleton<PopupManager> {
public:
    // Popups created so far whose object is active.
    [[nodiscard]] int activePopupCount() const;
    [[nodiscard]] bool hasPopup() const { return activePopupCount() > 0; }

    // A popup has finished showing / closing.
    static inline PopupShowDoneHandler OnShowDone;
    static inline PopupCloseDoneHandler OnCloseDoneEvent;

    // Every popup created so far, in creation order.
    std::vector<eng::Ref<Popup>> popups;
};

}  // namespace game

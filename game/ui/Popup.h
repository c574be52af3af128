#pragma once
#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Selectable.h"
#include "game/play/OvoEvent.h"
#include "game/ui/PopupID.h"

namespace game {

class PopupEvent : public OvoEvent<> {};

// Base of every dialog. A popup is an authored panel under "Popups/", created once by the
// PopupManager and then shown and hidden for reuse: OnShow plays "Open", Close plays "Close" and
// hides it 0.7 s later in real time (so it closes while the game is paused), or at once when it has
// no animator. Hiding (teardown, DisableAllPopup or a scene change) stops its routines and drops
// every listener of onOpen, onClose and onCloseDone, so openers add theirs again on every open.
class Popup : public eng::Component {
public:
    static constexpr float kCloseSeconds = 0.7f;
    static constexpr float kSecondCloseSeconds = 0.1f;

    // Plays "OpenPopup", activates the object, clears isClosing, raises onOpen, plays "Open".
    virtual void OnShow();
    // Starts the close unless skipClose or a close is under way.
    virtual void Close();
    // Plays "Close" without closing (nothing calls it).
    void Hide();
    // Waits 0.1 s of real time, then Close (a second close, harmless while one runs).
    virtual eng::Routine IEClose();
    // Waits the close animation out in real time, then tears the popup down.
    virtual eng::Routine DestroyPopup();
    // Run once the popup has finished showing; empty unless a popup needs it.
    virtual void OnShowDone() {}

    [[nodiscard]] bool skipClose() const { return skip; }
    void SetSkipClose(bool value) { skip = value; }
    [[nodiscard]] bool isClosing() const { return closing; }
    void SetIsClosing(bool value) { closing = value; }
    [[nodiscard]] eng::Animator* animator() const { return anim.Get(); }

    PopupID popupID = PopupID::None;
    // The back key neither closes this popup nor anything beneath it.
    bool isPopupGameWin = false;
    float rootBaseSize = 1.f;
    PopupEvent onOpen;
    // Raised as the teardown starts, before the popup is hidden.
    PopupEvent onClose;
    PopupEvent onCloseDone;

    // Plays a sound through the audio manager, when there is one.
    static void PlaySound(const char* name);
    // Wires a button afresh: every earlier listener goes, `action` runs on a click.
    static void Bind(const eng::Ref<eng::Button>& button, std::function<void()> action);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    // Raises onClose, hides the popup, raises onCloseDone and tells the manager.
    void Teardown();

    eng::Ref<eng::Animator> anim;
    bool skip = false;
    bool closing = false;
    bool tearingDown = false;
};

}  // namespace game

#pragma once
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Canvas.h"
#include "game/core/Singleton.h"
#include "game/play/OvoEvent.h"
#include "game/play/Orient.h"
#include "game/ui/Popup.h"
#include "game/ui/PopupID.h"

namespace game {

class PopupShowDoneHandler : public OvoEvent<PopupID, Popup*> {};
class PopupCloseDoneHandler : public OvoEvent<PopupID> {};

// Shows the game's dialogs over every scene. Lives for the whole run on the object made from
// "Managers/PopupManager" (its canvas is that object's Canvas); each popup is loaded from
// "Popups/<PopupID name>" on first use, made a child of the manager and kept, hidden, for reuse.
//
// The stack is the drawing order: an opened popup moves to the last place among the manager's
// children, so it is drawn on top and is what CloseCurrentPopup and the back key (Escape, checked
// at the end of every frame once the advance popups exist) close. A popup marked isPopupGameWin
// stops the back key: neither it nor anything beneath it closes.
//
//   PopupManager::Instance()->OpenPopup<PopupMessage>(PopupID::PopupMessage, [](PopupMessage& m) {
//       m.SetData("Title", "Text", nullptr, nullptr, "Yes", "No");
//   });
class PopupManager : public Singleton<PopupManager> {
public:
    static constexpr const char* kResourcePath = "Managers/PopupManager";
    static constexpr int kCanvasSortingOrder = 20;

    // A copy of the authored manager kept across scene loads; none when it cannot be loaded.
    [[nodiscard]] static PopupManager* Spawn();

    // Shows the popup, loading it first if it was never created. `onOpened` gets its component of
    // type T before it shows, to fill it in. A popup that is already active (also while it plays
    // its close animation) is left alone: no onOpened, no OnShow, no OnShowDone. With a `delay` the
    // loading popup covers the first creation for that many seconds of game time.
    template <typename T = Popup>
    void OpenPopup(PopupID id, std::type_identity_t<std::function<void(T&)>> onOpened = nullptr, float delay = 0.f) {
        Open(id, Cast<T>(id, std::move(onOpened)), delay);
    }
    // If that popup exists and is active: hands it to `onClosing`, then closes it.
    template <typename T = Popup>
    void OnClosePopup(PopupID id, std::type_identity_t<std::function<void(T&)>> onClosing = nullptr) {
        CloseIfActive(id, Cast<T>(id, std::move(onClosing)));
    }
    // Closes the top-most active popup, with a second try 0.1 s later.
    void CloseCurrentPopup();
    // Hides every active popup at once: no animation, no events.
    void DisableAllPopup();
    // The scene's interface camera; every active popup is hidden directly (a new scene starts bare).
    void OnSetupCamera(eng::Camera* camera);

    // The first popup created with that id, active or not.
    [[nodiscard]] Popup* GetPopup(PopupID id) const;
    [[nodiscard]] bool IsPopupActive(PopupID id) const;
    // Popups created so far whose object is active.
    [[nodiscard]] int activePopupCount() const;
    [[nodiscard]] bool hasPopup() const { return activePopupCount() > 0; }
    [[nodiscard]] eng::Canvas* canvas() const { return canvasRef.Get(); }
    [[nodiscard]] eng::Camera* uiCamera() const { return cameraRef.Get(); }

    // A popup has finished closing: raises OnCloseDoneEvent; with none left active, showingPopup
    // becomes None.
    static void OnCloseDone(PopupID id);

    // Raised one frame after a popup was shown.
    static inline PopupShowDoneHandler OnShowDone;
    static inline PopupCloseDoneHandler OnCloseDoneEvent;

    // Popups created in advance, one per frame, when the manager starts.
    std::vector<PopupID> preInstantsPopups;
    // Every popup created so far, in creation order.
    std::vector<eng::Ref<Popup>> popups;
    std::string path = "Popups/";
    // The advance popups exist; the back key works from then on.
    bool isInit = false;
    // The popup most recently asked for; None once no popup is active.
    PopupID showingPopup = PopupID::PopupComingSoon;

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    using Filler = std::function<void(Popup&)>;

    template <typename T>
    static Filler Cast(PopupID id, std::function<void(T&)> call) {
        if (!call) return nullptr;
        return [id, call = std::move(call)](Popup& p) {
            if (T* typed = dynamic_cast<T*>(&p))
                call(*typed);
            else
                eng::Log::Error("{}: the popup is not of the type its opener expects", PopupName(id));
        };
    }

    void Open(PopupID id, Filler onOpened, float delay);
    void CloseIfActive(PopupID id, const Filler& onClosing);
    eng::Routine IEOpen(PopupID id, Filler onOpened, float delay);
    eng::Routine IECreateAdvancePopups();
    // Loads "Popups/<name>" over as many frames as it takes and makes it a child; none when the
    // resource is missing or is no popup.
    eng::Routine IELoad(PopupID id, eng::Ref<Popup>& out);
    void OnDeviceOrientChange(Orient orient);

    eng::Ref<eng::Canvas> canvasRef;
    eng::Ref<eng::Camera> cameraRef;
};

}  // namespace game

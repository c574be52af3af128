#include "game/ui/Popup.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/routine/RoutineScheduler.h"
#include "game/ui/AudioManager.h"
#include "game/ui/PopupManager.h"

namespace game {

void Popup::Awake() {
    if (eng::Animator* found = gameObject().GetComponent<eng::Animator>()) anim = eng::Ref<eng::Animator>(found);
}

void Popup::OnDisable() {
    eng::StopAllRoutines(*this);
    onOpen.RemoveAllListeners();
    onClose.RemoveAllListeners();
    if (!tearingDown) onCloseDone.RemoveAllListeners();
}

void Popup::PlaySound(const char* name) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(name);
}

void Popup::Bind(const eng::Ref<eng::Button>& button, std::function<void()> action) {
    eng::Button* b = button.Get();
    if (!b) return;
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener(std::move(action));
}

void Popup::OnShow() {
    PlaySound("OpenPopup");
    gameObject().SetActive(true);
    closing = false;
    onOpen.Invoke();
    if (eng::Animator* a = anim.Get()) a->Play("Open");
}

void Popup::Close() {
    if (skip || closing) return;
    closing = true;
    // A failing close leaves the popup marked as closing rather than breaking the caller.
    try {
        if (eng::Animator* a = anim.Get()) {
            a->Play("Close");
            eng::StartRoutine(*this, DestroyPopup());
        } else {
            Teardown();
        }
    } catch (const std::exception& e) {
        eng::Log::Warning("Closing popup {} failed: {}", static_cast<int>(popupID), e.what());
    }
}

void Popup::Hide() {
    if (eng::Animator* a = anim.Get()) a->Play("Close");
}

eng::Routine Popup::IEClose() {
    co_yield eng::WaitForSecondsRealtime{kSecondCloseSeconds};
    Close();
}

eng::Routine Popup::DestroyPopup() {
    co_yield eng::WaitForSecondsRealtime{kCloseSeconds};
    Teardown();
}

// Hiding drops every listener, but those of onCloseDone are waiting for exactly this moment: they
// are raised once the popup is hidden and dropped after that.
void Popup::Teardown() {
    onClose.Invoke();
    tearingDown = true;
    gameObject().SetActive(false);
    tearingDown = false;
    onCloseDone.Invoke();
    onCloseDone.RemoveAllListeners();
    PopupManager::OnCloseDone(popupID);
}

}  // namespace game

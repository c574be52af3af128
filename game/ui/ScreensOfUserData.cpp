/*
 * Forwards closing the current popup and loading a scene to the popup manager and loader, looking
 * each up again at every call.
 */
#include "game/ui/ScreensOfUserData.h"

#include "game/ui/Loader.h"
#include "game/ui/PopupManager.h"

namespace game {

void ScreensOfUserData::CloseCurrentPopup() {
    if (PopupManager* popups = PopupManager::Instance()) popups->CloseCurrentPopup();
}

void ScreensOfUserData::LoadScene(const std::string& sceneName, bool autoContinue) {
    if (Loader* loader = Loader::GetInstance()) loader->LoadScene(sceneName, autoContinue);
}

}  // namespace game

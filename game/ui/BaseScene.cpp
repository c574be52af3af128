/*
 * Records the running scene and resets the time scale, so a scene opened from a paused one starts
 * moving.
 */
#include "game/ui/BaseScene.h"

#include "engine/core/Time.h"
#include "game/ui/PopupManager.h"

namespace game {

void BaseScene::Start() {
    currentSceneName = sceneName;
    eng::Time::SetTimeScale(1.f);
}

void BaseScene::OnDestroy() {
    if (PopupManager* popups = PopupManager::Instance()) popups->DisableAllPopup();
}

}  // namespace game

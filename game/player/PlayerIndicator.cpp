#include "game/player/PlayerIndicator.h"

#include "engine/core/GameObject.h"
#include "game/play/GameEventsSystem.h"

namespace game {

void PlayerIndicator::Awake() {
    Singleton::Awake();
    SetActive(false);
    GameEventsSystem::OnViewFullMap.AddListener(this, &PlayerIndicator::OnViewFullMap);
}

void PlayerIndicator::OnDestroy() {
    GameEventsSystem::OnViewFullMap.RemoveListener(this, &PlayerIndicator::OnViewFullMap);
    Singleton::OnDestroy();
}

void PlayerIndicator::OnViewFullMap(bool fullMap) {
    isFullMap = fullMap;
    SetActive(fullMap);
}

void PlayerIndicator::SetActive(bool act) {
    shown = act || isFullMap;
    if (eng::RectTransform* line = rct_line.Get()) line->gameObject().SetActive(shown);
}

}  // namespace game

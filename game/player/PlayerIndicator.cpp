#include "game/player/PlayerIndicator.h"

#include "engine/core/GameObject.h"
#include "game/characters/BaseAnimation.h"
#include "game/play/CameraManager.h"
#include "game/play/GameEventsSystem.h"
#include "game/play/GameManager.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerSkinPrefab.h"
#include "game/ui/hud/MarkerLine.h"

namespace game {

void PlayerIndicator::Awake() {
    Singleton::Awake();
    eng::Transform* parent = rct_line ? rct_line->transform().parent() : nullptr;
    if (parent) parentRect = eng::Ref<eng::RectTransform>(parent->gameObject().GetComponent<eng::RectTransform>());
    SetActive(false);
    GameEventsSystem::OnViewFullMap.AddListener(this, &PlayerIndicator::OnViewFullMap);
}

void PlayerIndicator::Update() {
    const GameManager* game = GameManager::Instance();
    const PlayerController* player = game ? game->pController.Get() : nullptr;
    const CameraManager* cameras = CameraManager::Instance();
    const eng::Camera* camera = cameras ? cameras->GetGameplayCamera() : nullptr;
    eng::RectTransform* line = rct_line.Get();
    const eng::RectTransform* parent = parentRect.Get();
    if (!player || !camera || !line || !parent) return;
    const PlayerSkinPrefab* skin = player->Skin();
    const glm::vec3 head = (skin ? skin->transform().position() : player->transform().position()) +
                           glm::vec3(0.f, kHeadHeight, 0.f);
    const MarkerLine::Placement at = MarkerLine::Project(*camera, *parent, head);
    line->anchoredPosition = at.anchored;
    line->sizeDelta.y = MarkerLine::Length(at, *parent, maxLength, false);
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

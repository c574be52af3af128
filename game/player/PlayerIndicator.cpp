/*
 * Projects a point above the player's model into the gameplay viewport each frame and turns it
 * into the line's position and length in its parent's units. Awake has to find the parent
 * rectangle, since Update places nothing without it. Visibility is handled apart from placement,
 * in SetActive, which both cover hiding and the full-map event go through.
 */
#include "game/player/PlayerIndicator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/play/CameraManager.h"
#include "game/play/GameEventsSystem.h"
#include "game/play/GameManager.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerSkinPrefab.h"

namespace game {

void PlayerIndicator::Awake() {
    Singleton::Awake();
    if (eng::RectTransform* line = rct_line.Get())
        if (eng::Transform* parent = line->transform().parent())
            if (auto* rect = parent->gameObject().GetComponent<eng::RectTransform>()) parentRect = eng::Ref<eng::RectTransform>(rect);
    SetActive(false);
    GameEventsSystem::OnViewFullMap.AddListener(this, &PlayerIndicator::OnViewFullMap);
}

void PlayerIndicator::OnDestroy() {
    GameEventsSystem::OnViewFullMap.RemoveListener(this, &PlayerIndicator::OnViewFullMap);
    Singleton::OnDestroy();
}

void PlayerIndicator::OnViewFullMap(bool fullMap) {
    // Stored before the call because SetActive reads it; the other way round, closing the map
    // would leave the line shown.
    isFullMap = fullMap;
    SetActive(fullMap);
}

void PlayerIndicator::SetActive(bool act) {
    // Full-map view wins: a player leaving cover passes false here, yet the line stays until the
    // map closes.
    shown = act || isFullMap;
    if (eng::RectTransform* line = rct_line.Get()) line->gameObject().SetActive(shown);
}

void PlayerIndicator::Update() {
    const eng::RectTransform* parent = parentRect.Get();
    glm::vec3 viewport{0.f};
    if (parent && PlayerViewport(viewport)) Place(glm::vec2(viewport), parent->size());
}

// The line hangs from the top of the screen down to the head, so it never pokes out above it.
void PlayerIndicator::Place(const glm::vec2& viewport, const glm::vec2& parentSize) {
    eng::RectTransform* line = rct_line.Get();
    if (!line) return;
    line->anchoredPosition = viewport * parentSize;
    // Viewport y is 1 at the top edge, so the second term is the room left above the head. In a
    // parent 1000 high, y 0.9 gives a length of 100, while y 0.6 would give 400 and is capped at
    // 250.
    line->sizeDelta.y = std::min(maxLength, (1.f - viewport.y) * parentSize.y);
}

bool PlayerIndicator::PlayerViewport(glm::vec3& viewport) {
    const GameManager* game = GameManager::Instance();
    const PlayerController* player = game ? game->pController.Get() : nullptr;
    const PlayerSkinPrefab* skin = player ? player->Skin() : nullptr;
    const CameraManager* cameras = CameraManager::Instance();
    const eng::Camera* camera = cameras ? cameras->GetGameplayCamera() : nullptr;
    if (!skin || !camera) return false;
    viewport = camera->WorldToViewportPoint(skin->transform().position() + glm::vec3(0.f, kHeadHeight, 0.f));
    return true;
}

}  // namespace game

/*
 * Keeps a target and, each frame, turns it into a viewport point from which the hand and the hint
 * are placed. The SetData overloads choose between a followed object and a fixed world position,
 * and a set curFocus wins over curFocusWorldPos. Without the root rectangle Update moves nothing.
 */
#include "game/ui/PopupTutorial.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "game/core/OvoExtensions.h"
#include "game/play/GameManager.h"

namespace game {

void PopupTutorial::Store(const std::string& message, float offsetY, glm::vec2 offset) {
    messageOffsetY = offsetY;
    handOffset = offset;
    if (eng::Text* text = tmp_message.Get()) text->text = message;
}

void PopupTutorial::SetData(const std::string& message, eng::GameObject& it, float offsetY, glm::vec2 offset) {
    curFocus = eng::Ref<eng::GameObject>(&it);
    Store(message, offsetY, offset);
}

void PopupTutorial::SetData(const std::string& message, eng::RectTransform& rctUI, float offsetY, glm::vec2 offset) {
    SetData(message, rctUI.gameObject(), offsetY, offset);
}

void PopupTutorial::SetData(const std::string& message, const glm::vec3& worldPos, float offsetY, glm::vec2 offset) {
    // A focus left from an earlier call would hide the world position, since TargetViewport tries
    // curFocus first.
    curFocus.Reset();
    curFocusWorldPos = worldPos;
    Store(message, offsetY, offset);
}

void PopupTutorial::OnShowDone() {
    Popup::OnShowDone();
    if (GameManager* game = GameManager::Instance()) game->UnpauseGame();
}

// Clamps each axis by size and pivot. With a root 1000 wide, a width of 200, pivot 0.5 and
// viewport x 0.95, 950 is cut to 900. At width 1200 both bounds become 600, which keeps clamp's
// range valid.
glm::vec2 PopupTutorial::Place(glm::vec2 viewport, glm::vec2 root, const eng::RectTransform& rect, glm::vec2 offset) {
    const glm::vec2 size = rect.size(), pivot = rect.pivot;
    // The lower bounds keep the part of the rectangle below its pivot inside the root as well.
    const float x = std::clamp(offset.x + root.x * viewport.x, size.x * pivot.x,
                               std::max(size.x * pivot.x, root.x - size.x * (1.f - pivot.x)));
    const float y = std::clamp(offset.y + root.y * viewport.y, size.y * pivot.y,
                               std::max(size.y * pivot.y, root.y - size.y * (1.f - pivot.y)));
    return {x, y};
}

glm::vec2 PopupTutorial::TargetViewport() const {
    if (const eng::GameObject* focus = curFocus.Get()) return OvoExtensions::GetViewportPos(*focus, true);
    const eng::Camera* camera = eng::Camera::main();
    // With no main camera the target counts as the middle of the screen.
    return camera ? glm::vec2(camera->WorldToViewportPoint(curFocusWorldPos)) : glm::vec2(0.5f);
}

void PopupTutorial::Update() {
    const eng::RectTransform* root = rct_hightlightRoot.Get();
    if (!root) return;
    const glm::vec2 viewport = TargetViewport();
    // handOffset is split: y moves the hand, x moves the text.
    if (eng::RectTransform* hand = rct_hand.Get())
        hand->anchoredPosition = Place(viewport, root->size(), *hand, {0.f, handOffset.y});
    if (eng::Text* text = tmp_message.Get())
        if (auto* rect = text->gameObject().GetComponent<eng::RectTransform>())
            rect->anchoredPosition = Place(viewport, root->size(), *rect, {handOffset.x, messageOffsetY});
}

}  // namespace game

#pragma once
#include <glm/glm.hpp>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/Popup.h"

namespace game {

// A pointing hand and a hint over a target: a scene object, an interface element or a world
// position. Every frame the hand and the text follow the target's place on screen, kept whole
// inside the popup's full-screen root. When its show animation is over it lets the level run on.
class PopupTutorial : public Popup {
public:
    void SetData(const std::string& message, eng::GameObject& it, float offsetY, glm::vec2 offset);
    void SetData(const std::string& message, eng::RectTransform& rctUI, float offsetY, glm::vec2 offset);
    void SetData(const std::string& message, const glm::vec3& worldPos, float offsetY, glm::vec2 offset);
    void OnShowDone() override;

    // The anchored position that puts `rect` (its size and pivot) at the viewport point `viewport`
    // of a root of size `root`, moved by `offset` and kept whole inside the root.
    [[nodiscard]] static glm::vec2 Place(glm::vec2 viewport, glm::vec2 root, const eng::RectTransform& rect,
                                         glm::vec2 offset);

    eng::Ref<eng::Text> tmp_message;
    float messageOffsetY = 30.f;
    glm::vec2 handOffset{0.f, 0.f};
    eng::Ref<eng::RectTransform> rct_hightlightRoot;
    eng::Ref<eng::RectTransform> rct_hand;
    eng::Ref<eng::GameObject> curFocus;
    glm::vec3 curFocusWorldPos{0.f};

protected:
    void Update() override;

private:
    void Store(const std::string& message, float offsetY, glm::vec2 offset);
    [[nodiscard]] glm::vec2 TargetViewport() const;
};

}  // namespace game

#pragma once
#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Singleton.h"

namespace game {

// The on-screen line that marks the player while he is hidden or the whole map is shown. Each
// frame it stands on the point just above the player's head as the gameplay camera sees it and
// reaches up toward the top of the screen, at most `maxLength` long.
class PlayerIndicator : public Singleton<PlayerIndicator> {
public:
    static constexpr float kHeadHeight = 1.75f;
    static constexpr float kMaxLength = 250.f;

    // Shows the line when `act` or in full-map view, hides it otherwise.
    void SetActive(bool act);
    [[nodiscard]] bool IsShown() const { return shown; }
    // Places the line for a player's head seen at viewport (vx, vy) inside a parent of `parentSize`.
    void Place(const glm::vec2& viewport, const glm::vec2& parentSize);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    eng::Ref<eng::RectTransform> rct_line;

private:
    void OnViewFullMap(bool fullMap);
    // The point above the playing player's model in the gameplay camera's viewport, or false.
    [[nodiscard]] static bool PlayerViewport(glm::vec3& viewport);

    eng::Ref<eng::RectTransform> parentRect;
    float maxLength = kMaxLength;
    bool isFullMap = false;
    bool shown = false;
};

}  // namespace game

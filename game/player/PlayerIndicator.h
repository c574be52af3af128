#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Singleton.h"

namespace game {

// The on-screen line that marks the player while he is hidden or the whole map is shown. Every frame
// it stands over the player's head as the gameplay camera sees him.
class PlayerIndicator : public Singleton<PlayerIndicator> {
public:
    // Shows the line when `act` or in full-map view, hides it otherwise.
    void SetActive(bool act);
    [[nodiscard]] bool IsShown() const { return shown; }

    static constexpr float kHeadHeight = 1.75f;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    eng::Ref<eng::RectTransform> rct_line;

private:
    void OnViewFullMap(bool fullMap);

    eng::Ref<eng::RectTransform> parentRect;
    float maxLength = 250.f;
    bool isFullMap = false;
    bool shown = false;
};

}  // namespace game

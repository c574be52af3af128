#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Singleton.h"

namespace game {

// The on-screen line that marks the player while he is hidden or the whole map is shown. So far
// only showing and hiding the line; following the player on screen comes with the gameplay camera.
class PlayerIndicator : public Singleton<PlayerIndicator> {
public:
    // Shows the line when `act` or in full-map view, hides it otherwise.
    void SetActive(bool act);
    [[nodiscard]] bool IsShown() const { return shown; }

    void Awake() override;
    void OnDestroy() override;

    eng::Ref<eng::RectTransform> rct_line;

private:
    void OnViewFullMap(bool fullMap);

    bool isFullMap = false;
    bool shown = false;
};

}  // namespace game

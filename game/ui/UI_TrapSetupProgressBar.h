#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Singleton.h"
#include "game/level/ToolInfo.h"

namespace game {

class EnemyController;
class PlayerController;
class PrankObjective;

// The bar that floats over the player while he sets a trap, filling with the set-up's percentage in
// game time. A set-up that fails or a capture hides it; so does the end of the fill.
class UI_TrapSetupProgressBar : public Singleton<UI_TrapSetupProgressBar> {
public:
    static constexpr float kRaise = 170.f;

    // Shows the bar and fills it over `duration` seconds of game time.
    virtual void Setup(float duration);
    // Hides the bar and stops its fill.
    void Stop();

    eng::Ref<eng::GameObject> objProgress;
    eng::Ref<eng::Image> progress;
    eng::Ref<eng::Text> txtProgress;
    // The rectangle the bar is placed in; its own parent when not authored.
    eng::Ref<eng::RectTransform> parentRectTransform;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnCaught(EnemyController* enemy, PlayerController* player);
    void OnUseToolFail(const std::vector<ToolInfo>& tools, PrankObjective* objective);

    eng::Ref<eng::RectTransform> rectTransform;
    eng::Ref<PlayerController> player;
};

}  // namespace game

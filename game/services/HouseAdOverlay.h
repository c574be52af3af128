#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace game {

class HouseAdNetwork;

// The full-screen house ad on screen: the creative's title, its countdown and the close button,
// over everything else. It draws what the advertising manager's house-ad network is showing and
// hands the close button to it; it holds no state of its own. Authored in "Ads/HouseAdOverlay",
// which the advertising manager spawns beside itself for the whole run.
class HouseAdOverlay : public eng::Component {
public:
    void Start() override;
    void LateUpdate() override;

    // What the countdown says: "Reward in 3", "Close in 3" or "Close".
    [[nodiscard]] static std::string CountdownText(bool rewarded, float secondsLeft);

    eng::Ref<eng::GameObject> panel;
    eng::Ref<eng::Text> txt_Title;
    eng::Ref<eng::Text> txt_Countdown;
    eng::Ref<eng::Button> btn_Close;

private:
    [[nodiscard]] static HouseAdNetwork* Network();
};

}  // namespace game

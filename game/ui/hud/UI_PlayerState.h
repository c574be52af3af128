#pragma once
#include <string>

#include "engine/tween/Sequence.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Singleton.h"
#include "game/data/ItemID.h"

namespace game {

// The player's face with a talk bubble, used by the tutorial's steps. A message pops the bubble up,
// stays three seconds and shrinks away; both run on real time, so they play while the game is
// paused. A new message during the stay replaces the old one and restarts the stay.
class UI_PlayerState : public Singleton<UI_PlayerState> {
public:
    static constexpr float kFadeSeconds = 0.25f;
    static constexpr float kPopSeconds = 0.35f;
    static constexpr float kStaySeconds = 3.f;

    // Shows `talk` in the bubble; each "<b>" in it starts a new line.
    void Talk(const std::string& talk);

    eng::Ref<eng::CanvasGroup> can_root;
    eng::Ref<eng::Image> iconPlayer;
    eng::Ref<eng::RectTransform> talkBubble;
    eng::Ref<eng::Text> txtTalk;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void StartHide();
    void KillSequences();
    std::shared_ptr<eng::Tween> FadeRoot(float to) const;

    ItemID skinID = ItemID::None;
    std::shared_ptr<eng::Sequence> showSequence;
    std::shared_ptr<eng::Sequence> hideSequence;
};

}  // namespace game

#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/ui/Popup.h"

namespace game {

// Asks for a star rating. Rating needs a star first (else the warning plays); it records that the
// player rated, thanks them, closes a second later and, for five stars, opens the store page.
class PopupRateGame : public Popup {
public:
    static constexpr float kCloseAfterSeconds = 1.f;
    static constexpr int kStoreStar = 4;

    void OnShow() override;
    // Star `selectIndex` (0-based) and every star left of it light up.
    void OnSelectStar(int selectIndex);
    void OnRate();

    eng::Ref<eng::Button> btnRate;
    eng::Ref<eng::Button> btnLater;
    eng::Ref<eng::Button> btnClose;
    eng::SpriteRef starNoSelected;
    eng::SpriteRef starSelected;
    std::vector<eng::Ref<eng::Button>> btnStars;
    eng::Ref<eng::Text> txtRate;
    // Plays its "Warning" state when rating without a star.
    eng::Ref<eng::Animator> animWarning;
    int selectedStar = -1;

private:
    void SetRated();
    void SetInteractable(bool rate, bool later, bool close);
    void ShowStars();
    eng::Routine IECloseLater();
};

}  // namespace game

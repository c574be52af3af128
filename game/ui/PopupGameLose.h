#pragma once
#include "game/ui/PopupGameEnd.h"

namespace game {

// The popup of a lost level. Showing it records the loss and still pays the level's coins
// (score × 5); the video multiplies them like the win popup's. Continuing plays the same level again
// (the playing level is unchanged); the second mode shows "Next" instead of "Try Again".
class PopupGameLose : public PopupGameEnd {
public:
    void OnShow() override;

    eng::Ref<eng::Text> txtNext;

protected:
    [[nodiscard]] std::string_view VideoLocation() const override { return "GameLose"; }
    void Leave() override;
};

}  // namespace game

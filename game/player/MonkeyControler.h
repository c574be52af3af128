#pragma once
#include "game/player/PlayerPetController.h"

namespace game {

// The monkey: follows the player for a few seconds, fetches him one tool bundle, and from then on
// only follows.
class MonkeyControler : public PlayerPetController {
public:
    static constexpr float kFollowPeriod = 5.f;

    void Init() override;
};

}  // namespace game

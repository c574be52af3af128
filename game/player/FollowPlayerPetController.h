#pragma once
#include "game/player/PlayerPetController.h"

namespace game {

// The plain follower (pig, chicken, chick, duck, rabbit and the default pet): keeps the player
// company and nothing else. Its follow task has no period, so it re-aims every few frames.
class FollowPlayerPetController : public PlayerPetController {
public:
    void Init() override;
};

}  // namespace game

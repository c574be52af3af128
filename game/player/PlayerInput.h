#pragma once
#include "engine/core/Ref.h"
#include "game/core/Singleton.h"
#include "game/player/PlayerController.h"

namespace game {

// Reads the joystick and feeds the player. So far it only remembers the player the level hands it.
class PlayerInput : public Singleton<PlayerInput> {
public:
    virtual void SetupPlayer(PlayerController* p);

    [[nodiscard]] PlayerController* Player() const { return player.Get(); }

private:
    eng::Ref<PlayerController> player;
};

}  // namespace game

#pragma once
#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/Joystick.h"
#include "game/core/Singleton.h"
#include "game/player/PlayerController.h"

namespace game {

// Reads the on-screen joystick every frame and hands its direction to the player as his raw
// input, and announces the stick's use on the hub: the first moving drag of the level, the first
// moving drag after each release, every drag and every release. Keys and game-controller sticks are
// fed into the same joystick first, so they move the player exactly as a thumb on the stick does.
// Nothing reaches the player before the level hands one over, after the game has ended, or while
// the camera is zoomed on something else.
class PlayerInput : public Singleton<PlayerInput> {
public:
    virtual void SetupPlayer(PlayerController* p);

    [[nodiscard]] PlayerController* Player() const { return player.Get(); }
    // The desktop's stick: the arrow keys and WASD, or a game controller, whichever is pushed further.
    [[nodiscard]] static glm::vec2 DesktopDirection();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    eng::Ref<eng::Joystick> joystickMovement;

private:
    void OnJoystickDrag();
    void OnJoystickRelease();
    [[nodiscard]] bool CanSteer() const;
    void Unsubscribe();

    eng::Ref<PlayerController> player;
    eng::Ref<eng::Joystick> subscribed;
    int dragListener = 0;
    int releaseListener = 0;
    bool isMoving = false;
    bool hasBegunMoving = false;
};

}  // namespace game

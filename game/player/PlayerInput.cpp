/*
 * Passes one direction per frame to the player, read from a joystick that also takes in keyboard
 * and gamepad, and turns drags and releases into hub events. SetupPlayer must supply a player
 * before steering has any effect. Start hooks the stick's callbacks and OnDestroy unhooks them.
 */
#include "game/player/PlayerInput.h"

#include "engine/input/Input.h"
#include "game/play/CameraManager.h"
#include "game/play/GameEventsSystem.h"
#include "game/play/GameManager.h"

namespace game {

void PlayerInput::SetupPlayer(PlayerController* p) {
    player = eng::Ref<PlayerController>(p);
    hasBegunMoving = false;
}

glm::vec2 PlayerInput::DesktopDirection() {
    const glm::vec2 keys = eng::Input::KeyboardDirection();
    const glm::vec2 pad = eng::Input::GamepadDirection();
    // The stronger device wins and a tie goes to the keys. Squared lengths are enough to compare:
    // a pad at (0.5, 0) gives 0.25 and loses to a held key's 1.
    return glm::dot(pad, pad) > glm::dot(keys, keys) ? pad : keys;
}

void PlayerInput::Start() {
    eng::Joystick* stick = joystickMovement.Get();
    if (!stick) return;
    // Remembers which stick holds the listeners, so Unsubscribe removes them from that one even if
    // joystickMovement has changed since.
    subscribed = joystickMovement;
    dragListener = stick->onDrag.AddListener([this] { OnJoystickDrag(); });
    releaseListener = stick->onPointerUp.AddListener([this] { OnJoystickRelease(); });
}

void PlayerInput::OnDestroy() {
    Unsubscribe();
    Singleton::OnDestroy();
}

void PlayerInput::Unsubscribe() {
    if (eng::Joystick* stick = subscribed.Get()) {
        stick->onDrag.RemoveListener(dragListener);
        stick->onPointerUp.RemoveListener(releaseListener);
    }
    subscribed = {};
}

bool PlayerInput::CanSteer() const {
    const GameManager* gm = GameManager::Instance();
    return player && !(gm && gm->IsGameEnd);
}

// The keys go in before the stick is read, so this frame's reading already includes them.
void PlayerInput::Update() {
    eng::Joystick* stick = joystickMovement.Get();
    if (stick) stick->SetExternalDirection(DesktopDirection());
    PlayerController* p = player.Get();
    if (!p || !CanSteer()) return;
    const CameraManager* camera = CameraManager::Instance();
    // While the camera zooms the reading is forced to zero, so the player eases to a stop instead
    // of keeping his last direction.
    const glm::vec2 dir = stick && !(camera && camera->zooming()) ? stick->Direction() : glm::vec2(0.f);
    p->SetRawInputMovement(glm::vec3(dir.x, 0.f, dir.y));
}

void PlayerInput::OnJoystickDrag() {
    const eng::Joystick* stick = joystickMovement.Get();
    if (stick && stick->Direction() != glm::vec2(0.f)) {
        // Raised once per SetupPlayer, whereas OnPlayerStartMove below comes once per press,
        // because a release resets isMoving.
        if (!hasBegunMoving && player) {
            hasBegunMoving = true;
            GameEventsSystem::OnPlayerBeginGameMoving.Invoke();
        }
        if (!isMoving) {
            isMoving = true;
            GameEventsSystem::OnPlayerStartMove.Invoke();
        }
    }
    GameEventsSystem::OnPlayerInputDrag.Invoke();
}

void PlayerInput::OnJoystickRelease() {
    isMoving = false;
    GameEventsSystem::OnPlayerInputStop.Invoke();
}

}  // namespace game

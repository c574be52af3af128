/*
 * Each physics step turns the stored input into a world direction through the camera pivot, moves
 * the body along it and then swings the body towards it. The input is kept between steps, so the
 * last direction given goes on applying until UpdateMovementData replaces it.
 */
#include "game/player/PlayerMovementBehaviour.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/play/CameraManager.h"
#include "game/play/GameManager.h"

namespace game {
namespace {
// Compared with a squared length, so the input must exceed 0.1 before the body turns; smaller
// input still moves it.
constexpr float kTurnThreshold = 0.01f;

glm::vec3 Flat(glm::vec3 v) {
    v.y = 0.f;
    return v;
}

const eng::Transform* CameraPivot() {
    const CameraManager* camera = CameraManager::Instance();
    return camera ? camera->gameplayCameraPivotPos.Get() : nullptr;
}

bool GameOver() {
    const GameManager* gm = GameManager::Instance();
    return gm && gm->state() == GameManager::GameState::Over;
}
}  // namespace

void PlayerMovementBehaviour::SetupBehaviour(PlayerController* /*player*/) { IsInit = true; }

glm::vec3 PlayerMovementBehaviour::WorldDirection(const eng::Transform* pivot, const glm::vec3& input) {
    const glm::vec3 forward = pivot ? Flat(pivot->forward()) : glm::vec3(0.f, 0.f, 1.f);
    const glm::vec3 right = pivot ? Flat(pivot->right()) : glm::vec3(1.f, 0.f, 0.f);
    return forward * input.z + right * input.x;
}

eng::Rigidbody* PlayerMovementBehaviour::Body() {
    // Looked up on first use and tried again each step until a body is found.
    if (!playerRigidbody) playerRigidbody = eng::Ref<eng::Rigidbody>(GetComponent<eng::Rigidbody>());
    return playerRigidbody.Get();
}

void PlayerMovementBehaviour::FixedUpdate() {
    eng::Rigidbody* body = Body();
    if (!IsInit || !body || GameOver()) return;
    const glm::vec3 world = WorldDirection(CameraPivot(), movementDirection);
    body->MovePosition(body->position() + world * movementSpeed * eng::Time::fixedDeltaTime());
    if (glm::dot(movementDirection, movementDirection) > kTurnThreshold) Turn(*body, world);
}

void PlayerMovementBehaviour::Turn(eng::Rigidbody& body, const glm::vec3& worldDirection) const {
    // A camera looking straight down flattens its forward to zero, which leaves no direction to
    // face.
    if (glm::dot(worldDirection, worldDirection) <= 1e-8f) return;
    const glm::quat facing = eng::Transform::LookRotation(worldDirection);
    // Each step covers a turnSpeed share of the angle left: at 0.1, a 90 degree turn has 81 left,
    // then 72.9.
    body.MoveRotation(glm::slerp(body.rotation(), facing, turnSpeed));
}

}  // namespace game

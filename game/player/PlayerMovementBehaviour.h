#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace game {

class PlayerController;

// Moves the player's rigid body every physics step along his smoothed input, turned to the
// gameplay camera: pushing the stick up walks away from the camera whatever its yaw. The body is
// driven by MovePosition, so it slides along walls and furniture instead of passing through them,
// and it turns gradually towards where it walks. Still until the player is set up, and once the
// game is over.
class PlayerMovementBehaviour : public eng::Component {
public:
    void SetupBehaviour(PlayerController* player);
    // The smoothed input, (x, 0, y) of the stick.
    void UpdateMovementData(const glm::vec3& dir) { movementDirection = dir; }
    [[nodiscard]] glm::vec3 MovementDirection() const { return movementDirection; }
    // Where `input` walks under a camera pivot: its forward and right with the height dropped (not
    // renormalised, so a steep camera walks slower, as authored). No pivot: the world's axes.
    [[nodiscard]] static glm::vec3 WorldDirection(const eng::Transform* pivot, const glm::vec3& input);

    void FixedUpdate() override;

    eng::Ref<eng::Rigidbody> playerRigidbody;
    float movementSpeed = 3.f;
    float turnSpeed = 0.1f;
    bool IsInit = false;

private:
    [[nodiscard]] eng::Rigidbody* Body();
    void Turn(eng::Rigidbody& body, const glm::vec3& worldDirection) const;

    glm::vec3 movementDirection{0.f};
};

}  // namespace game

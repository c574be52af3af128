#pragma once
#include <glm/glm.hpp>

#include "engine/core/Ref.h"

namespace eng {

class Collider;
class Rigidbody;

// One place where a ray met a collider.
struct RaycastHit {
    Ref<Collider> collider;
    glm::vec3 point{0.f};
    glm::vec3 normal{0.f};
    float distance = 0.f;

    [[nodiscard]] Rigidbody* rigidbody() const;
};

}  // namespace eng

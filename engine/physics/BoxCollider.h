#pragma once
#include "engine/physics/Collider.h"

namespace eng {

// A box around `center` with edge lengths `size`, in the object's local space: walls, furniture,
// prank volumes.
class BoxCollider final : public Collider {
public:
    glm::vec3 center{0.f};
    glm::vec3 size{1.f};

    [[nodiscard]] Shape shape() const override { return Shape::Box; }
    [[nodiscard]] Bounds LocalBounds() const override;
    [[nodiscard]] bool IsDegenerate() const override;
    [[nodiscard]] ColliderGeometry WorldGeometry() const override;
};

}  // namespace eng

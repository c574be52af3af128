#pragma once
#include "engine/physics/Collider.h"

namespace eng {

// A capsule around `center`: `height` is the full length tip to tip (never less than the
// diameter), along local X, Y or Z (`direction` 0, 1, 2). Characters stand in these.
class CapsuleCollider final : public Collider {
public:
    glm::vec3 center{0.f};
    float radius = 0.5f;
    float height = 2.f;
    int direction = 1;

    [[nodiscard]] Shape shape() const override { return Shape::Capsule; }
    [[nodiscard]] Bounds LocalBounds() const override;
    [[nodiscard]] bool IsDegenerate() const override;
    [[nodiscard]] ColliderGeometry WorldGeometry() const override;
    // The axis index clamped to 0..2 (bad authored values read as Y).
    [[nodiscard]] int Axis() const { return direction >= 0 && direction <= 2 ? direction : 1; }
    // Half the distance between the centres of the two end balls, in local units.
    [[nodiscard]] float HalfSegment() const;
};

}  // namespace eng

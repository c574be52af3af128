#pragma once
#include "engine/physics/Collider.h"

namespace eng {

// A ball of `radius` around `center` in the object's local space; the radius scales with the
// largest axis of the transform's scale.
class SphereCollider final : public Collider {
public:
    glm::vec3 center{0.f};
    float radius = 0.5f;

    [[nodiscard]] Shape shape() const override { return Shape::Sphere; }
    [[nodiscard]] Bounds LocalBounds() const override;
    [[nodiscard]] bool IsDegenerate() const override;
    [[nodiscard]] ColliderGeometry WorldGeometry() const override;
};

}  // namespace eng

#pragma once
#include "engine/physics/PhysicsScene.h"

namespace eng {

// Turns a collider's geometry into the Bullet shape the simulation and sweeps use, and says when
// the geometry changed enough to need a new one. Degenerate geometry (zero size, no usable
// triangles) yields no shape and one warning naming the object.
class ShapeBuilder {
public:
    // What a registered collider's shape is built from, with its transform's lossy scale.
    [[nodiscard]] static ShapeKey KeyOf(const ColliderEntry& entry, const glm::vec3& lossyScale);
    // Where a registered collider's shape sits in its object's local space (a mesh sits at the
    // object's origin).
    [[nodiscard]] static glm::vec3 LocalCenter(const ColliderEntry& entry);
    // (Re)builds entry.shapeObject from the collider; leaves it empty when degenerate.
    static void Build(ColliderEntry& entry, bool asPartOfBody);

private:
    static void BuildMesh(ColliderEntry& entry);
};

}  // namespace eng

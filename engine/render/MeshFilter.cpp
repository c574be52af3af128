/*
 * Chooses the mesh to draw from the filter's own mesh or a named shape, the own mesh winning; each
 * setter clears the other source.
 */
#include "engine/render/MeshFilter.h"

#include "engine/core/Log.h"

namespace eng {
void MeshFilter::SetPrimitive(PrimitiveType type) {
    primitive = Primitives::Name(type);
    ownMesh.reset();
}

Mesh& MeshFilter::dynamicMesh() {
    if (!ownMesh) ownMesh = std::make_shared<Mesh>();
    primitive.clear();
    return *ownMesh;
}

void MeshFilter::SetMesh(std::shared_ptr<Mesh> mesh) {
    ownMesh = std::move(mesh);
    primitive.clear();
}

std::shared_ptr<const Mesh> MeshFilter::sharedMesh() const {
    if (ownMesh) return ownMesh;
    if (primitive.empty()) return nullptr;
    // Failed lookups are cached too, so an unknown name warns once, not on every call. Comparing
    // names also catches direct writes to `primitive`.
    if (resolvedName != primitive) {
        resolvedName = primitive;
        const auto type = Primitives::FromName(primitive);
        if (!type) Log::Warning("MeshFilter on '{}': unknown primitive '{}'", name(), primitive);
        resolvedPrimitive = type ? Primitives::Shared(*type) : nullptr;
    }
    return resolvedPrimitive;
}

}  // namespace eng

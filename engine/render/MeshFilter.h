#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Mesh.h"
#include "engine/render/Primitives.h"

namespace eng {

// Says which geometry an object's MeshRenderer draws: one of the standard shapes (authored as
// "primitive": "Cube") or a mesh that code builds and rewrites (the vision cone's fan). A shape is
// shared by every filter that names it; a dynamic mesh belongs to its filter.
class MeshFilter : public Component {
public:
    void SetPrimitive(PrimitiveType type);
    // This filter's own mesh, created empty on first use; rewriting it is picked up next draw.
    [[nodiscard]] Mesh& dynamicMesh();
    void SetMesh(std::shared_ptr<Mesh> mesh);
    // What is drawn: the dynamic mesh, or the named shape, or nothing.
    [[nodiscard]] std::shared_ptr<const Mesh> sharedMesh() const;

    std::string primitive;  // authored shape name; empty for none or a dynamic mesh

private:
    std::shared_ptr<Mesh> ownMesh;
    mutable std::shared_ptr<const Mesh> resolvedPrimitive;
    mutable std::string resolvedName;
};

}  // namespace eng

#pragma once
#include <glm/glm.hpp>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Mesh.h"
#include "engine/render/Material.h"

namespace eng {

// A ribbon through a list of points that always faces the camera (paths, aiming lines). Widths
// and colours run from the first point to the last. Points are in world space, or in the object's
// space when `useWorldSpace` is off. Drawn unlit and blended, with `material` when it has one (its
// colour and main texture); the texture runs along the ribbon one unit of u per world unit of
// length (the material's tiling scales it), v across from 0 to 1.
class LineRenderer : public Component {
public:
    ~LineRenderer() override;

    void SetPositions(std::vector<glm::vec3> points) { positions = std::move(points); }
    [[nodiscard]] int positionCount() const { return static_cast<int>(positions.size()); }
    // Triangles of the ribbon as seen from a camera at `cameraPosition` (world space, vertex colours).
    void BuildRibbon(const glm::vec3& cameraPosition, Mesh& out) const;

    void OnEnable() override;
    void OnDisable() override;

    std::vector<glm::vec3> positions;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    glm::vec4 startColor{1.f};
    glm::vec4 endColor{1.f};
    bool useWorldSpace = true;
    bool loop = false;
    MaterialPtr material;

    int liveListIndex = -1;
};

}  // namespace eng

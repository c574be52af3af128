#pragma once
#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Material.h"

namespace eng {
class GameObject;
class Mesh;
}  // namespace eng

namespace game {

// The field of view a watcher (enemy, dog, camera, pet) shows on the floor: a flat fan of rays
// from this object's position across the opening angle, each cut at the first collider on
// m_MaskLayerToIgnore, rebuilt every frame into a mesh on its own root object. It is only a
// visual; the sight tests that matter live with the watcher. Owners set the length, half angle,
// start distance and mask before the cone's first frame.
class AIConeDetection : public eng::Component {
public:
    bool m_bIs2D = false;
    float m_fConeLenght = 5.f;
    float m_fAngleOfView = 90.f;
    float m_vStartDistanceCone = 2.f;
    eng::MaterialPtr m_matVisibilityCone;
    bool m_bHasStartDistance = true;
    eng::LayerMask m_MaskLayerToIgnore;
    bool m_bShowCone = true;
    int m_iConeVisibilityPrecision = 3;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // First-frame set-up: the carrier object, its mesh and the fixed ray angles.
    void InitAIConeDetection();
    // Casts the rays and rewrites the fan.
    void DrawVisibilityCone2();
    // Empties the fan (when it exists).
    void DisableCone();

    // The fan being drawn, or none before set-up or once the carrier is gone.
    [[nodiscard]] eng::Mesh* coneMesh() const;
    [[nodiscard]] eng::GameObject* visibilityObject() const { return visibility.Get(); }
    // Ray ends of the last redraw: inner edge at 2k, outer edge at 2k + 1.
    [[nodiscard]] const std::vector<glm::vec3>& coneVertices() const { return m_vertices; }
    [[nodiscard]] bool IsInitialised() const { return initialised; }

private:
    [[nodiscard]] glm::vec3 RayDirection(const glm::vec3& forward, float angle) const;
    [[nodiscard]] float CutLength(const glm::vec3& origin, const glm::vec3& dir) const;

    std::vector<glm::vec3> m_vertices;
    std::vector<glm::vec3> m_normals;
    std::vector<glm::vec2> m_uvs;
    std::vector<uint32_t> m_triangles;
    eng::Ref<eng::GameObject> visibility;
    int m_iVertMax = 120;
    int m_iTrianglesMax = 120;
    float m_fSpan = 0.f;
    float m_fStartRadians = 0.f;
    float m_fCurrentRadians = 0.f;
    int sectors = 3;
    bool initialised = false;
};

}  // namespace game

#include "game/enemies/AIConeDetection.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mesh.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace game {
namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.f;
}  // namespace

void AIConeDetection::Start() { InitAIConeDetection(); }

void AIConeDetection::Update() {
    if (initialised) DrawVisibilityCone2();
}

void AIConeDetection::OnDestroy() {
    // The carrier is a root object of its own; it goes with the cone.
    if (eng::GameObject* go = visibility.Get()) eng::Destroy(*go);
}

void AIConeDetection::InitAIConeDetection() {
    if (initialised) return;
    eng::GameObject& carrier = eng::GameObject::Create(gameObject().name() + "_VisConeMesh");
    carrier.AddComponent<eng::MeshFilter>();
    carrier.AddComponent<eng::MeshRenderer>().SetSharedMaterial(m_matVisibilityCone);
    visibility = eng::Ref<eng::GameObject>(carrier);

    // A fan needs at least one sector; a smaller authored precision would divide by zero.
    sectors = m_iConeVisibilityPrecision;
    if (sectors < 1) {
        eng::Log::Warning("AIConeDetection on '{}' has precision {}; drawing 1 sector", gameObject().name(), sectors);
        sectors = 1;
    }
    // A negative authored length would fan out behind the watcher; its owner may lengthen it later.
    if (!(m_fConeLenght >= 0.f)) {
        eng::Log::Warning("AIConeDetection on '{}' has length {}; using 0", gameObject().name(), m_fConeLenght);
        m_fConeLenght = 0.f;
    }
    m_iVertMax = 2 * sectors + 2;
    m_iTrianglesMax = 2 * sectors;
    m_vertices.assign(static_cast<size_t>(m_iVertMax), glm::vec3(0.f));
    m_normals.assign(static_cast<size_t>(m_iVertMax), glm::vec3(0.f, 1.f, 0.f));
    m_uvs.assign(static_cast<size_t>(m_iVertMax), glm::vec2(0.f));
    m_triangles.assign(static_cast<size_t>(3 * m_iTrianglesMax), 0u);
    // The fan's triangles depend only on the sector count; each frame moves its vertices.
    for (int j = 0; j < sectors; ++j) {
        const auto v = static_cast<uint32_t>(2 * j);
        uint32_t* t = &m_triangles[static_cast<size_t>(6 * j)];
        t[0] = v, t[1] = v + 3, t[2] = v + 1;
        t[3] = v + 2, t[4] = v + 3, t[5] = v;
    }
    eng::Mesh& mesh = carrier.GetComponent<eng::MeshFilter>()->dynamicMesh();
    mesh.SetVertices(m_vertices);
    mesh.SetNormals(m_normals);
    mesh.SetUVs(m_uvs);
    mesh.SetTriangles(m_triangles);

    const float a = m_fAngleOfView;
    m_fSpan = (a / static_cast<float>(sectors)) * kDegToRad * 2.f;
    m_fStartRadians = m_fCurrentRadians = (360.f - a) * kDegToRad;
    m_fAngleOfView *= 0.5f;
    initialised = true;
}

// Turns the forward vector within the floor plane, or within the xy plane in 2D, drops the
// remaining axis and normalises, so a watcher that looks up or down still gets rays of full
// length. Forward (0, 0, 1) turned by 90 degrees gives (-1, 0, 0).
glm::vec3 AIConeDetection::RayDirection(const glm::vec3& f, float angle) const {
    const float c = std::cos(angle), s = std::sin(angle);
    const glm::vec3 d = m_bIs2D ? glm::vec3(f.x * c - f.y * s, f.y * c + f.x * s, 0.f)
                                : glm::vec3(f.x * c - f.z * s, 0.f, f.z * c + f.x * s);
    // A forward straight along the flattened-away axis leaves no direction: the ray collapses.
    const float len = glm::length(d);
    return len > 1e-6f ? d / len : glm::vec3(0.f);
}

float AIConeDetection::CutLength(const glm::vec3& p, const glm::vec3& d) const {
    float length = m_fConeLenght;
    // Nothing can be closer than a length that is not positive (drawn as none, never backwards),
    // and a collapsed ray sees nothing.
    if (!(length > 0.f)) return 0.f;
    if (d == glm::vec3(0.f)) return length;
    eng::RaycastHit hit;
    if (m_bIs2D && eng::Physics::Raycast(glm::vec3(p.x, p.y, 0.f), glm::vec3(d.x, d.y, 0.f), hit, length,
                                         m_MaskLayerToIgnore))
        length = std::min(length, hit.distance);
    if (eng::Physics::Raycast(p, d, hit, length, m_MaskLayerToIgnore)) length = std::min(length, hit.distance);
    return length;
}

void AIConeDetection::DrawVisibilityCone2() {
    m_fCurrentRadians = m_fStartRadians;
    const glm::vec3 f = transform().forward();
    const glm::vec3 p = transform().position();
    // The bound is inclusive because the last sector needs a closing ray.
    for (int k = 0; k <= sectors; ++k) {
        const glm::vec3 d = RayDirection(f, m_fCurrentRadians);
        m_fCurrentRadians += m_fSpan;
        const float length = CutLength(p, d);
        m_vertices[static_cast<size_t>(2 * k)] = m_bHasStartDistance ? p + d * m_vStartDistanceCone : p;
        m_vertices[static_cast<size_t>(2 * k + 1)] = p + d * length;
    }
    eng::Mesh* mesh = coneMesh();
    if (!mesh) return;
    // Clearing before the visibility check makes a hidden cone vanish, while coneVertices still
    // holds this frame's ray ends.
    mesh->Clear();
    if (!m_bShowCone) return;
    mesh->SetVertices(m_vertices);
    mesh->SetTriangles(m_triangles);
    mesh->SetUVs(m_uvs);
    mesh->RecalculateNormals();
}

// The fan stays empty only until the next redraw; to keep it hidden while the component updates,
// m_bShowCone must be false as well.
void AIConeDetection::DisableCone() {
    if (eng::Mesh* mesh = coneMesh()) mesh->Clear();
}

eng::Mesh* AIConeDetection::coneMesh() const {
    eng::GameObject* go = visibility.Get();
    eng::MeshFilter* filter = go ? go->GetComponent<eng::MeshFilter>() : nullptr;
    return filter ? &filter->dynamicMesh() : nullptr;
}

}  // namespace game

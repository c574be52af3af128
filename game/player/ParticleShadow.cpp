/*
 * Merges the parts of a model into one mesh at intervals and shows it through this object's
 * filter. Bake gathers the parts with Append; it runs on enabling and whenever the countdown
 * expires. FixedUpdate separately moves the object, copying position but not rotation.
 */
#include "game/player/ParticleShadow.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"

namespace game {
namespace {

// Appends `part` to the gathered arrays, moved by `toModel`.
void Append(const eng::Mesh& part, const glm::mat4& toModel, std::vector<glm::vec3>& vertices,
            std::vector<glm::vec3>& normals, std::vector<uint32_t>& triangles) {
    // A part's indices count from its own first vertex, so they are shifted by what is already
    // gathered: after 24 vertices, index 3 becomes 27.
    const auto base = static_cast<uint32_t>(vertices.size());
    // The inverse transpose keeps normals perpendicular to their surface under uneven scaling;
    // they are normalized afterwards because scaling changes their length.
    const glm::mat3 turn = glm::mat3(glm::transpose(glm::inverse(toModel)));
    const auto& partNormals = part.normals();
    for (size_t i = 0; i < part.vertices().size(); ++i) {
        vertices.push_back(glm::vec3(toModel * glm::vec4(part.vertices()[i], 1.f)));
        // Vertices without a normal get an upward one, which keeps both arrays the same length.
        normals.push_back(i < partNormals.size() ? glm::normalize(turn * partNormals[i]) : glm::vec3(0.f, 1.f, 0.f));
    }
    for (const uint32_t index : part.triangles()) triangles.push_back(base + index);
}

}  // namespace

void ParticleShadow::Setup(eng::Transform* set, eng::Transform* follow) {
    BakingMesh = eng::Ref<eng::Transform>(set);
    tr_Follow = eng::Ref<eng::Transform>(follow);
}

void ParticleShadow::Awake() {
    countdown = UpdateInterval;
    if (auto* filter = GetComponent<eng::MeshFilter>()) particleRenderer = eng::Ref<eng::MeshFilter>(filter);
}

// Baking at once avoids showing an old pose until the next interval ends.
void ParticleShadow::OnEnable() { Bake(); }

void ParticleShadow::Update() {
    countdown -= eng::Time::deltaTime();
    if (countdown > 0.f) return;
    countdown = UpdateInterval;
    Bake();
}

void ParticleShadow::FixedUpdate() {
    if (const eng::Transform* follow = tr_Follow.Get()) transform().SetPosition(follow->position());
}

void ParticleShadow::Bake() {
    const eng::Transform* model = BakingMesh.Get();
    if (!model) return;
    std::vector<glm::vec3> vertices, normals;
    std::vector<uint32_t> triangles;
    // Parts go from their own space to the world and then into the model's space, so the model's
    // own placement cancels out.
    const glm::mat4 toModel = model->worldToLocalMatrix();
    for (const eng::MeshRenderer* r : model->gameObject().GetComponentsInChildren<eng::MeshRenderer>()) {
        // The snapshot's own renderer is never part of the pose it shows.
        const bool copiable = r->enabled() && &r->gameObject() != &gameObject();
        const auto* filter = copiable ? r->GetComponent<eng::MeshFilter>() : nullptr;
        const auto part = filter ? filter->sharedMesh() : nullptr;
        if (part) Append(*part, toModel * r->transform().localToWorldMatrix(), vertices, normals, triangles);
    }
    // The same mesh object is refilled each time, and it ends up empty when no part qualifies.
    snapshot->Clear();
    snapshot->SetVertices(std::move(vertices));
    snapshot->SetNormals(std::move(normals));
    snapshot->SetTriangles(std::move(triangles));
    if (eng::MeshFilter* filter = particleRenderer.Get()) filter->SetMesh(snapshot);
    ++bakes;
}

}  // namespace game

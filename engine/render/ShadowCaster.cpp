/*
 * Works out what an object casts and where its floor blob lies. Enabling and disabling keep the
 * component in the live list, CollectRenderers picks the renderers that count, and blob() merges
 * their world boxes into one footprint. The footprint is rebuilt from the mesh vertices on each
 * call; nothing is cached.
 */
#include "engine/render/ShadowCaster.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderList.h"

namespace eng {
namespace {

// Starts inverted, so the first Add sets both ends and empty() holds until then.
struct Bounds {
    glm::vec3 min{std::numeric_limits<float>::max()};
    glm::vec3 max{std::numeric_limits<float>::lowest()};
    [[nodiscard]] bool empty() const { return min.x > max.x; }
    void Add(const glm::vec3& p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
};

// The world box of one renderer's mesh: its local box's corners through the pose.
void AddWorldBounds(const MeshRenderer& renderer, Bounds& out) {
    const MeshFilter* filter = renderer.GetComponent<MeshFilter>();
    const auto mesh = filter ? filter->sharedMesh() : nullptr;
    if (!mesh || mesh->vertices().empty()) return;
    Bounds local;
    for (const glm::vec3& v : mesh->vertices()) local.Add(v);
    const glm::mat4 pose = renderer.transform().localToWorldMatrix();
    // The bits of corner pick the ends: 5 (binary 101) takes max x, min y, max z. A turned mesh
    // can get a box larger than its tightest one.
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 p((corner & 1) ? local.max.x : local.min.x, (corner & 2) ? local.max.y : local.min.y,
                          (corner & 4) ? local.max.z : local.min.z);
        out.Add(glm::vec3(pose * glm::vec4(p, 1.f)));
    }
}

}  // namespace

// Leaves the list here too, so no dangling pointer stays behind if OnDisable did not run.
ShadowCaster::~ShadowCaster() { RenderList<ShadowCaster>::Remove(this); }
void ShadowCaster::OnEnable() { RenderList<ShadowCaster>::Add(this); }
void ShadowCaster::OnDisable() { RenderList<ShadowCaster>::Remove(this); }

void ShadowCaster::CollectRenderers(std::vector<MeshRenderer*>& out) const {
    for (MeshRenderer* r : gameObject().GetComponentsInChildren<MeshRenderer>())
        if (r->isActiveAndEnabled() && r->visible) out.push_back(r);
}

ShadowCaster::Blob ShadowCaster::blob() const {
    std::vector<MeshRenderer*> renderers;
    CollectRenderers(renderers);
    Bounds box;
    for (const MeshRenderer* r : renderers) AddWorldBounds(*r, box);
    // No vertices found means a zero-size blob, even with blobRadius set; ShadowBlobs::Build skips
    // it.
    if (box.empty()) return {};
    const glm::vec3 root = transform().position();
    const glm::vec3 middle = (box.min + box.max) * 0.5f;
    // A box of x 1..3 and z 0..1 with margin 0.1 gives half-sizes 1.1 and 0.6, centred at x 2, z
    // 0.5. A set radius is centred on the root instead.
    const glm::vec2 half = blobRadius > 0.f ? glm::vec2(blobRadius)
                                            : glm::vec2(box.max.x - box.min.x, box.max.z - box.min.z) * 0.5f +
                                                  glm::vec2(std::max(blobMargin, 0.f));
    return Blob{glm::vec3(blobRadius > 0.f ? root.x : middle.x, root.y, blobRadius > 0.f ? root.z : middle.z), half,
                std::clamp(blobOpacity, 0.f, 1.f)};
}

}  // namespace eng

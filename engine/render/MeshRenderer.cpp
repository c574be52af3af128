/*
 * Lets renderers share materials until one asks for its own. MakeInstances then replaces each
 * entry with a private copy and sets `ownsInstances`, so later calls return the same copies;
 * SetSharedMaterial clears the flag, and the next ask copies again.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/RenderList.h"

namespace eng {
namespace {
const MaterialPtr& DefaultMaterial() {
    static const MaterialPtr m = std::make_shared<Material>(ShaderKind::Lit, glm::vec4(1.f));
    return m;
}
}  // namespace

MeshRenderer::~MeshRenderer() { RenderList<MeshRenderer>::Remove(this); }

void MeshRenderer::OnEnable() { RenderList<MeshRenderer>::Add(this); }
void MeshRenderer::OnDisable() { RenderList<MeshRenderer>::Remove(this); }

void MeshRenderer::MakeInstances() {
    if (ownsInstances) return;
    // Guarantees at least one entry, which material() needs for front(). The default is copied in
    // the loop below like the others, so edits never reach the shared one; a null entry becomes a
    // default-constructed material.
    if (sharedMaterials.empty()) sharedMaterials.push_back(DefaultMaterial());
    for (auto& m : sharedMaterials) m = std::make_shared<Material>(m ? *m : Material());
    ownsInstances = true;
}

Material& MeshRenderer::material() {
    MakeInstances();
    return *sharedMaterials.front();
}

const std::vector<MaterialPtr>& MeshRenderer::materials() {
    MakeInstances();
    return sharedMaterials;
}

const MaterialPtr& MeshRenderer::sharedMaterial() const {
    return sharedMaterials.empty() || !sharedMaterials.front() ? DefaultMaterial() : sharedMaterials.front();
}

void MeshRenderer::SetSharedMaterial(MaterialPtr m) {
    sharedMaterials.assign(1, std::move(m));
    ownsInstances = false;
}

const Material& MeshRenderer::drawMaterial() const { return *sharedMaterial(); }

}  // namespace eng

/*
 * Leaves fading copies of a character's meshes in the world. Spawn walks the enabled renderers
 * below its object and passes them to CopyMesh, which builds a separate object with its own
 * material and hands its lifetime to a tween.
 */
#include "game/player/GhostEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"

namespace game {
namespace {

eng::MaterialPtr GhostMaterial(const GhostEffect& look) {
    auto m = std::make_shared<eng::Material>(eng::ShaderKind::Unlit,
                                             glm::vec4(glm::vec3(look.color) * look.mainTextureStrength, look.opacity));
    m->SetColor("_EmissionColor", glm::vec4(glm::vec3(look.color) * look.fresnelStrength * look.fresnelColorStrength, 1.f));
    m->SetTransparent(true);
    return m;
}

// A copy of one mesh at its world pose; the original keeps moving, the copy stays behind.
void CopyMesh(const eng::MeshRenderer& original, const GhostEffect& look) {
    const eng::MeshFilter* filter = original.GetComponent<eng::MeshFilter>();
    if (!filter || !filter->sharedMesh()) return;
    const eng::Transform& from = original.transform();
    eng::GameObject& ghost = eng::World::Current().CreateGameObject("Ghost");
    ghost.transform().SetPosition(from.position());
    ghost.transform().SetRotation(from.rotation());
    // The world scale goes into the local scale because the copy is not placed under the
    // character.
    ghost.transform().SetLocalScale(from.lossyScale());
    auto& copyFilter = ghost.AddComponent<eng::MeshFilter>();
    // A mesh without a primitive name is duplicated, so later changes to the original's vertices
    // do not reach the ghost.
    if (filter->primitive.empty()) copyFilter.SetMesh(std::make_shared<eng::Mesh>(*filter->sharedMesh()));
    else copyFilter.primitive = filter->primitive;
    auto& renderer = ghost.AddComponent<eng::MeshRenderer>();
    renderer.SetSharedMaterial(GhostMaterial(look));
    const eng::Ref<eng::MeshRenderer> ref(&renderer);
    const eng::Ref<eng::GameObject> object(&ghost);
    // The callbacks hold Refs, since the ghost may be gone before the tween ends. Each step
    // replaces the alpha and keeps the colour.
    eng::Tweens::Value(look.opacity, 0.f, look.fadeOutTime, [ref](float a) {
        if (eng::MeshRenderer* r = ref.Get()) {
            eng::Material& m = r->material();
            m.SetColor(glm::vec4(glm::vec3(m.color()), a));
        }
    })->SetTarget(ghost).OnComplete([object] {
        if (eng::GameObject* g = object.Get()) eng::World::Current().Destroy(*g);
    });
}

}  // namespace

int GhostEffect::Spawn() {
    int copied = 0;
    for (const eng::MeshRenderer* r : gameObject().GetComponentsInChildren<eng::MeshRenderer>()) {
        if (!r->enabled()) continue;
        CopyMesh(*r, *this);
        ++copied;
    }
    return copied;
}

}  // namespace game

#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Mesh.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"

namespace game {

// A copy of a character's current pose drawn by this object's own renderer (a shadow, a
// silhouette): every `UpdateInterval` seconds the meshes under `BakingMesh` are baked, in that
// model's own space, into one snapshot mesh that this object's MeshFilter shows, and on every
// physics step the object moves to `tr_Follow`. Our characters are rigs of rigid parts, so baking
// the pose is gathering the parts where they stand now.
class ParticleShadow : public eng::Component {
public:
    static constexpr float kUpdateInterval = 0.1f;

    // The model to copy and the transform to follow.
    void Setup(eng::Transform* set, eng::Transform* follow);
    [[nodiscard]] const eng::Mesh& Snapshot() const { return *snapshot; }
    [[nodiscard]] int BakeCount() const { return bakes; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;

    eng::Ref<eng::Transform> BakingMesh;

private:
    void Bake();

    float UpdateInterval = kUpdateInterval;
    float countdown = kUpdateInterval;
    eng::Ref<eng::MeshFilter> particleRenderer;
    std::shared_ptr<eng::Mesh> snapshot = std::make_shared<eng::Mesh>();
    eng::Ref<eng::Transform> tr_Follow;
    int bakes = 0;
};

}  // namespace game

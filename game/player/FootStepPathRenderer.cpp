/*
 * Recomputes a navigation path each frame and writes its corners into a line renderer, whose
 * texture it scrolls. SetData arms the trail and Stop disarms it, while the camera zoom event can
 * do either. Update draws while the trail is armed, its start still exists and the camera is not
 * zoomed in.
 */
#include "game/player/FootStepPathRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "game/play/GameEventsSystem.h"

namespace game {
void FootStepPathRenderer::Awake() {
    // The scroll is this trail's own: copies of one authored trail must not share it.
    if (eng::LineRenderer* l = line.Get(); l && l->material) l->material = std::make_shared<eng::Material>(*l->material);
    GameEventsSystem::OnCameraSetZoom.AddListener(this, &FootStepPathRenderer::OnCameraSetZoom);
    GameEventsSystem::OnEnemySurprise.AddListener(this, &FootStepPathRenderer::OnEnemySurprise);
}

// Mirrors the two subscriptions made in Awake, so neither event calls into a destroyed component.
void FootStepPathRenderer::OnDestroy() {
    GameEventsSystem::OnCameraSetZoom.RemoveListener(this, &FootStepPathRenderer::OnCameraSetZoom);
    GameEventsSystem::OnEnemySurprise.RemoveListener(this, &FootStepPathRenderer::OnEnemySurprise);
}

void FootStepPathRenderer::SetData(eng::Transform* startTransform, const glm::vec3& targetPoint) {
    start = eng::Ref<eng::Transform>(startTransform);
    target = targetPoint;
    path = eng::NavMeshPath();
    ShowLine(true);
    isInit = true;
}

// The target's position is read once, here, so the trail does not follow a target that moves
// later. A null target becomes the world origin.
void FootStepPathRenderer::SetData(eng::Transform* startTransform, const eng::Transform* targetTransform) {
    SetData(startTransform, targetTransform ? targetTransform->position() : glm::vec3(0.f));
}

void FootStepPathRenderer::Stop() {
    isInit = false;
    ShowLine(false);
}

void FootStepPathRenderer::ShowLine(bool show) {
    if (eng::LineRenderer* l = line.Get()) l->SetEnabled(show);
}

void FootStepPathRenderer::OnCameraSetZoom(bool zoomed) {
    isInit = !zoomed;
    isZoom = zoomed;
    ShowLine(!zoomed);
}

void FootStepPathRenderer::OnEnemySurprise(EnemyController*, PrankObjective*) { Stop(); }

void FootStepPathRenderer::Update() {
    eng::Transform* from = start.Get();
    if (!isInit || !from || isZoom) {
        ShowLine(false);
        return;
    }
    eng::NavMesh::CalculatePath(from->position(), target, eng::NavMesh::AllAreas, path);
    point.clear();
    // Fewer than two corners form no segment, so the line then gets no points. Corner heights are
    // replaced by kLineHeight.
    if (path.corners.size() >= 2)
        for (const glm::vec3& c : path.corners) point.emplace_back(c.x, kLineHeight, c.z);
    if (eng::LineRenderer* l = line.Get()) l->positions.assign(point.begin(), point.end());
    // Taken from absolute time, not accumulated: at 3 seconds with speed 2 the offset is -6.
    scrollOffset = -eng::Time::time() * scrollSpeed;
    if (eng::LineRenderer* l = line.Get(); l && l->material) l->material->SetTextureOffset("_MainTex", {scrollOffset, 0.f});
}

}  // namespace game

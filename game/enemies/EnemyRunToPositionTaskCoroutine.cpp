/*
 * Sends the enemy running to one of a task's destinations. StartTask picks a navigation mesh point
 * for him and keeps in onTheWay whether it can be reached; UpdateTask waits for arrival, or ends
 * at once when that flag is false.
 */
#include "game/enemies/EnemyRunToPositionTaskCoroutine.h"

#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/RunToPositionTask.h"

namespace game {
namespace {

constexpr float kOnMeshRadius = 0.2f;

// The mesh point for a destination: right under it, or failing that the nearest mesh edge.
std::optional<glm::vec3> MeshPointFor(const glm::vec3& at) {
    if (const auto hit = eng::NavMesh::SamplePosition(at, kOnMeshRadius)) return hit->position;
    if (const auto edge = eng::NavMesh::FindClosestEdge(at)) return edge->position;
    return std::nullopt;
}

// List order decides, not nearness to the enemy, and empty references are skipped. Whether a path
// leads to the point is tested later, by SetDestinationReachable.
std::optional<glm::vec3> FirstOnMesh(const RunToPositionTask& run) {
    for (const eng::Ref<eng::Transform>& d : run.destinations)
        if (const eng::Transform* t = d.Get())
            if (const auto point = MeshPointFor(t->position())) return point;
    return std::nullopt;
}

}  // namespace

void EnemyRunToPositionTaskCoroutine::StartTask(EnemyTask& _task) {
    EnemyTaskCoroutine::StartTask(_task);
    onTheWay = false;
    OverrideGoClip();
    EnemyController* e = Enemy();
    const auto* run = dynamic_cast<const RunToPositionTask*>(&_task);
    // A task that is not a RunToPositionTask is treated like one without a usable destination.
    const std::optional<glm::vec3> point = run ? FirstOnMesh(*run) : std::nullopt;
    if (!e) return;
    if (!point) {
        eng::Log::Warning("Enemy task {}: no destination lies on the navigation mesh; he stays put", _task.Name());
        return;
    }
    e->StopAnim(BaseAnimation::kCannedFade);
    onTheWay = e->SetDestinationReachable(*point, _task.Name());
    e->SetSpeed(_task.speed);
}

eng::Routine EnemyRunToPositionTaskCoroutine::UpdateTask() {
    while (onTheWay && Enemy() && !Enemy()->IsReachDestination()) co_yield nullptr;
}

}  // namespace game

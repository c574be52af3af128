/*
 * Moves the demo along one frame at a time. A destination comes from the script or from a click,
 * and the walking flag stays set from an accepted destination until WatchArrival sees the agent at
 * rest. While the scripted flag holds, each arrival asks for the next stop; the first click that
 * meets the nav mesh clears it.
 */
#include "game/debug/NavDemoDriver.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"

namespace game {
namespace {

// The greatest distance between the clicked floor point and the nav mesh at which the click still
// counts.
constexpr float kClickSnap = 1.f;

}  // namespace

void NavDemoDriver::Start() { GoToNextStop(); }

void NavDemoDriver::Update() {
    // The click comes first and the line last, so a new destination or an arrival shows in the
    // same frame's path.
    HandleClick();
    WatchArrival();
    SweepWatcher();
    DrawPath();
}

// A click picks the floor point under the pointer (the plane y = 0) and, if the nav mesh is near
// it, sends the agent there; the script stops for good.
void NavDemoDriver::HandleClick() {
    eng::NavMeshAgent* a = agent.Get();
    const eng::Camera* cam = eng::Camera::main();
    if (!a || !cam || !eng::Input::GetMouseButtonDown(0)) return;
    const eng::Ray ray = cam->ScreenPointToRay(eng::Input::mousePosition());
    // A ray almost level with the floor would make the division below blow up.
    if (std::abs(ray.direction.y) < 1e-4f) return;
    // From a height of 23.5 with a direction y of -0.94 the floor is 25 units along the ray; a
    // result of zero or less means the floor is not ahead of the camera.
    const float t = -ray.origin.y / ray.direction.y;
    if (t <= 0.f) return;
    const auto onMesh = eng::NavMesh::SamplePosition(ray.GetPoint(t), kClickSnap);
    if (!onMesh) {
        eng::Log::Info("Nav demo: no floor to walk to there");
        return;
    }
    scripted = false;
    walking = a->SetDestination(onMesh->position);
}

void NavDemoDriver::WatchArrival() {
    const eng::NavMeshAgent* a = agent.Get();
    if (!a || !walking) return;
    // Being near is not enough: the agent must also have come to rest, so one still gliding within
    // the stopping distance is not counted early.
    if (a->remainingDistance() > a->stoppingDistance + 0.01f || glm::length(a->velocity()) > 0.01f) return;
    walking = false;
    ++arrivalCount;
    const glm::vec3 at = a->destination();
    eng::Log::Info("Nav demo: arrived at ({:.1f}, {:.1f}) after {:.1f} s", at.x, at.z, eng::Time::time());
    if (scripted) GoToNextStop();
}

void NavDemoDriver::GoToNextStop() {
    eng::NavMeshAgent* a = agent.Get();
    if (!a || script.empty()) return;
    const glm::vec3 stop = script[nextStop];
    // The index wraps, so after the last of four stops (3) the tour goes on at 0.
    nextStop = (nextStop + 1) % script.size();
    walking = a->SetDestination(stop);
}

void NavDemoDriver::SweepWatcher() {
    eng::Transform* w = watcher.Get();
    if (!w) return;
    // With the base of 45 the yaw swings between 5 and 85 degrees, once to and fro in about 7.9
    // seconds.
    const float yaw = watcherBaseYaw + 40.f * std::sin(eng::Time::time() * 0.8f);
    w->SetEulerAngles(glm::vec3(0.f, yaw, 0.f));
}

void NavDemoDriver::DrawPath() {
    eng::LineRenderer* line = pathLine.Get();
    const eng::NavMeshAgent* a = agent.Get();
    if (!line || !a) return;
    // The list stays empty while the agent stands, which wipes the old line; corners are lifted by
    // 0.05 to keep the line clear of the floor.
    std::vector<glm::vec3> points;
    if (walking)
        for (const glm::vec3& c : a->path().corners) points.push_back(c + glm::vec3(0.f, 0.05f, 0.f));
    line->SetPositions(std::move(points));
}

}  // namespace game

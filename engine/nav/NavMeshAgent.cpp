#include "engine/nav/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace eng {
namespace {

// Moves smaller than this are rounding, not someone else moving the transform.
constexpr float kMovedEpsilon = 1e-3f;
// With auto braking the agent still creeps at this speed so it always reaches its stop.
constexpr float kCrawlSpeed = 0.1f;
// Closer than this to a corner counts as standing on it.
constexpr float kOnCorner = 1e-3f;
// Longest single slide over the mesh: short enough that its search always reaches the end.
constexpr float kSlideLength = 1.f;
// A frame's walk is at most this many slides (64 m), however long the frame.
constexpr int kMaxSlidesPerStep = 64;

}  // namespace

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
    if (!isActiveAndEnabled()) {
        Log::Warning("NavMeshAgent '{}': SetDestination needs an active, enabled agent", name());
        return false;
    }
    // Refreshes `placed` and `location` first, so a destination set before this frame's Update is
    // planned from where the agent stands now.
    FollowWorldChanges();
    if (!isOnNavMesh()) {
        WarnOffMesh(target, "the agent is not on the nav mesh");
        ResetPath();
        return false;
    }
    if (!NavMesh::IsUsablePoint(target, "SetDestination")) return false;
    NavMeshWorld& world = NavMeshWorld::Current();
    const auto end = world.Nearest(target, glm::vec3(NavMesh::kEndpointSearchRadius), areaMask, location.instance);
    NavMeshPath planned = end ? world.FindPath(location, *end, areaMask) : NavMeshPath{};
    if (planned.status == NavMeshPathStatus::PathInvalid) {
        WarnOffMesh(target, "the destination is off the nav mesh");
        ResetPath();
        return false;
    }
    pathData = std::move(planned);
    // Corner 0 is the start of the path, so walking begins at corner 1; a path with a single
    // corner uses that one.
    nextCorner = pathData.corners.size() > 1 ? 1 : 0;
    // With a partial path this is the last corner, not the requested target. back() relies on a
    // valid status coming with at least one corner.
    destinationPoint = pathData.corners.back();
    warnedOffMesh = false;
    return true;
}

// Leaves destinationPoint alone, so destination() still reports the last goal after the path is
// gone.
void NavMeshAgent::ResetPath() {
    pathData.ClearCorners();
    nextCorner = 1;
}

bool NavMeshAgent::Warp(const glm::vec3& position) {
    if (!isActiveAndEnabled() || !NavMesh::IsUsablePoint(position, "Warp")) return false;
    ResetPath();
    currentSpeed = 0.f;
    currentVelocity = glm::vec3(0.f);
    return PlaceAt(position);
}

bool NavMeshAgent::isOnNavMesh() const {
    // `placed` can be out of date between the removal of a mesh and the next FollowWorldChanges,
    // so the world is asked as well.
    return placed && isActiveAndEnabled() && NavMeshWorld::Current().Contains(location.instance);
}

float NavMeshAgent::remainingDistance() const {
    if (!hasPath() || nextCorner >= pathData.corners.size()) return 0.f;
    // Adds the straight line to the next corner to the segments after it: 3 m to the corner and
    // one 4 m segment beyond give 7.
    float total = glm::distance(location.point, pathData.corners[nextCorner]);
    for (size_t i = nextCorner + 1; i < pathData.corners.size(); ++i)
        total += glm::distance(pathData.corners[i - 1], pathData.corners[i]);
    return total;
}

const NavMeshPath& NavMeshAgent::path() const {
    // Rebuilds one shared buffer, so the returned reference changes with the next call; copy it to
    // keep a snapshot.
    remainingPath.status = pathData.status;
    remainingPath.corners.clear();
    if (hasPath()) {
        remainingPath.corners.push_back(location.point);
        for (size_t i = nextCorner; i < pathData.corners.size(); ++i) remainingPath.corners.push_back(pathData.corners[i]);
    }
    return remainingPath;
}

glm::vec3 NavMeshAgent::steeringTarget() const {
    return hasPath() && nextCorner < pathData.corners.size() ? pathData.corners[nextCorner] : location.point;
}

void NavMeshAgent::OnEnable() {
    // Recorded here so that FollowWorldChanges treats just the data added from now on as new.
    seenWorldVersion = NavMeshWorld::Current().version();
    PlaceAt(transform().position() - glm::vec3(0.f, baseOffset, 0.f));
}

void NavMeshAgent::OnDisable() {
    ResetPath();
    placed = false;
    currentSpeed = 0.f;
    currentVelocity = glm::vec3(0.f);
}

void NavMeshAgent::Update() {
    FollowWorldChanges();
    const float dt = Time::deltaTime();
    if (!placed || dt <= 0.f) return;
    Steer(dt);
    WriteTransform();
}

bool NavMeshAgent::PlaceAt(const glm::vec3& position) {
    // The search box grows with the agent but has a floor of 1 in each direction: radius 0.5 and
    // height 2 give extents of 1, 2, 1.
    const float across = std::max(2.f * radius, 1.f);
    const glm::vec3 extents(across, std::max(height, 1.f), across);
    const auto at = NavMeshWorld::Current().Nearest(position, extents, areaMask);
    placed = at.has_value();
    if (placed) {
        location = *at;
        WriteTransform();
    }
    return placed;
}

void NavMeshAgent::DropMesh() {
    placed = false;
    ResetPath();
    currentSpeed = 0.f;
    currentVelocity = glm::vec3(0.f);
}

// Notices what happened since the last frame: the mesh under the agent removed, new data added
// while it was off the mesh, or its transform moved by someone else (treated as a warp that keeps
// the destination).
void NavMeshAgent::FollowWorldChanges() {
    NavMeshWorld& world = NavMeshWorld::Current();
    // This clears the path before hadPath is read, so an agent whose mesh was swapped can be
    // placed on the new one in this same call but does not resume its old destination.
    if (placed && !world.Contains(location.instance)) DropMesh();
    const glm::vec3 standing = transform().position() - glm::vec3(0.f, baseOffset, 0.f);
    const bool movedByOthers = updatePosition && glm::distance(transform().position(), lastWritten) > kMovedEpsilon;
    const bool newData = world.version() != seenWorldVersion;
    seenWorldVersion = world.version();
    if (!movedByOthers && !(newData && !placed)) return;
    const bool hadPath = hasPath();
    const glm::vec3 goal = destinationPoint;
    // SetDestination calls back into this function. The nested call stops early because PlaceAt
    // has just refreshed lastWritten and seenWorldVersion is already current.
    if (PlaceAt(standing) && hadPath && !SetDestination(goal)) ResetPath();
}

void NavMeshAgent::Steer(float dt) {
    if (!hasPath()) {
        currentSpeed = 0.f;
        currentVelocity = glm::vec3(0.f);
        return;
    }
    const float target = isStopped ? 0.f : TargetSpeed(remainingDistance());
    // Without a positive acceleration the speed jumps straight to its target. The product with dt
    // stays well defined because Update returns early when dt is 0.
    const float accel = acceleration > 0.f ? acceleration : INFINITY;
    if (currentSpeed < target)
        currentSpeed = std::min(target, currentSpeed + accel * dt);
    else
        currentSpeed = std::max(target, currentSpeed - accel * dt);
    const glm::vec3 before = location.point;
    WalkAlong(currentSpeed * dt);
    // Measured from the ground really covered, so a step that MoveAlong cuts short shows up as a
    // lower velocity.
    currentVelocity = (location.point - before) / dt;
    Turn(currentVelocity, dt);
}

float NavMeshAgent::TargetSpeed(float remaining) const {
    // Written so that a negative or not-a-number setting reads as 0 rather than spreading into the pose.
    const float top = speed > 0.f ? speed : 0.f;
    const float ahead = remaining - (stoppingDistance > 0.f ? stoppingDistance : 0.f);
    if (ahead <= 1e-4f) return 0.f;
    if (!autoBraking || !(acceleration > 0.f)) return top;
    // The highest speed from which the agent can still stop in `ahead` metres, v = sqrt(2ad). At 8
    // m/s² and 0.25 m to go that is 2 m/s; a top speed of 3.5 starts to drop about 0.77 m before
    // the stop.
    const float braking = std::sqrt(2.f * acceleration * ahead);
    return std::min(top, std::max(braking, kCrawlSpeed));
}

// Walks `distance` metres along the corners, one straight segment at a time so that no step cuts
// across a corner into a wall. A slide over the mesh searches only the polygons near its start: sent
// far, it stops short, wherever on that patch lies nearest the target, which can be off the line.
// So the walk slides in short pieces, counts what each one covered and goes on from where it ended;
// a corner counts as passed once the agent stands on it, or can get no nearer.
void NavMeshAgent::WalkAlong(float distance) {
    NavMeshWorld& world = NavMeshWorld::Current();
    for (int slide = 0; slide < kMaxSlidesPerStep && distance > 1e-6f && nextCorner < pathData.corners.size();
         ++slide) {
        const glm::vec3 corner = pathData.corners[nextCorner];
        const glm::vec3 from = location.point;
        const float toCorner = glm::distance(from, corner);
        const float piece = std::min({distance, toCorner, kSlideLength});
        if (toCorner > kOnCorner) location = world.MoveAlong(location, from + (corner - from) * (piece / toCorner), areaMask);
        const float covered = glm::distance(from, location.point);
        distance -= covered;
        const bool onCorner = glm::distance(location.point, corner) <= kOnCorner;
        if (!onCorner && covered > 1e-5f) continue;
        if (!onCorner && toCorner > distance) return;  // blocked: tried again next frame
        // On the corner, or blocked short of it: the next leg leads on from here.
        if (nextCorner + 1 >= pathData.corners.size()) return;
        ++nextCorner;
    }
}

void NavMeshAgent::Turn(const glm::vec3& direction, float dt) {
    const glm::vec2 flat(direction.x, direction.z);
    if (!updateRotation || glm::length(flat) < 1e-4f) return;
    // With x before z, heading 0 faces +z and 90 faces +x.
    const float wanted = glm::degrees(std::atan2(flat.x, flat.y));
    const float current = transform().eulerAngles().y;
    // Picks the shorter way round: from 170 to -170 the difference of -340 becomes +20.
    const float delta = std::remainder(wanted - current, 360.f);
    // Must not be negative, since std::clamp needs its lower bound to be no greater than its upper
    // one.
    const float step = (angularSpeed > 0.f ? angularSpeed : 0.f) * dt;
    transform().SetRotation(Transform::Euler(glm::vec3(0.f, current + std::clamp(delta, -step, step), 0.f)));
}

void NavMeshAgent::WriteTransform() {
    if (!updatePosition) return;
    // Remembered so that FollowWorldChanges can tell the agent's own move from someone else's.
    lastWritten = location.point + glm::vec3(0.f, baseOffset, 0.f);
    transform().SetPosition(lastWritten);
}

void NavMeshAgent::WarnOffMesh(const glm::vec3& target, const char* why) {
    // One warning per run of failures; the next successful SetDestination arms it again.
    if (warnedOffMesh) return;
    warnedOffMesh = true;
    Log::Warning("NavMeshAgent '{}': no path to ({:.2f}, {:.2f}, {:.2f}): {}", name(), target.x, target.y, target.z,
                 why);
}

}  // namespace eng

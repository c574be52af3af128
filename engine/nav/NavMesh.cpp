/*
 * Navigation queries check their input here and then pass it to the current NavMeshWorld, which
 * holds the data instances. Point queries first snap to the mesh with Nearest and build on that
 * result. Bad input is logged and ends like a miss, with an empty optional or false.
 */
#include "engine/nav/NavMesh.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/nav/NavMeshWorld.h"

namespace eng {
namespace {

constexpr float kFarthestCoordinate = 1e6f;

}  // namespace

// A handle can outlive its data, so a nonzero id alone isn't enough and the world is asked each
// time.
bool NavMeshDataInstance::valid() const { return id != 0 && NavMeshWorld::Current().Contains(id); }

void NavMeshDataInstance::Remove() { NavMesh::RemoveNavMeshData(*this); }

NavMeshDataInstance NavMesh::AddNavMeshData(std::shared_ptr<const NavMeshData> data) {
    return NavMeshWorld::Current().Add(std::move(data));
}

void NavMesh::RemoveNavMeshData(NavMeshDataInstance instance) { NavMeshWorld::Current().Remove(instance); }

void NavMesh::RemoveAllNavMeshData() { NavMeshWorld::Current().RemoveAll(); }

// `where` names the calling query in the warning. Infinite and NaN coordinates are refused along
// with those beyond the limit on either side of zero.
bool NavMesh::IsUsablePoint(const glm::vec3& p, const char* where) {
    for (int i = 0; i < 3; ++i) {
        if (!std::isfinite(p[i]) || std::abs(p[i]) > kFarthestCoordinate) {
            Log::Warning("NavMesh.{}: point ({}, {}, {}) is not a usable position", where, p.x, p.y, p.z);
            return false;
        }
    }
    return true;
}

std::optional<NavMeshHit> NavMesh::SamplePosition(const glm::vec3& point, float maxDistance, int areaMask) {
    if (!IsUsablePoint(point, "SamplePosition")) return std::nullopt;
    // Written as a negation so that NaN is refused too; 0 is allowed.
    if (!(maxDistance >= 0.f)) {
        Log::Warning("NavMesh.SamplePosition: maxDistance {} is not a distance", maxDistance);
        return std::nullopt;
    }
    NavMeshWorld& world = NavMeshWorld::Current();
    const auto at = world.Nearest(point, glm::vec3(maxDistance), areaMask);
    if (!at) return std::nullopt;
    const float distance = glm::distance(at->point, point);
    // Nearest searches by extents along each axis, so its result can lie beyond the radius: 2
    // along all three axes is about 3.46 away.
    if (distance > maxDistance) return std::nullopt;
    NavMeshHit hit;
    hit.hit = true;
    hit.position = at->point;
    // Always straight up, whatever the slope of the surface.
    hit.normal = glm::vec3(0.f, 1.f, 0.f);
    hit.distance = distance;
    hit.mask = world.AreaMaskOf(*at);
    return hit;
}

std::optional<NavMeshHit> NavMesh::FindClosestEdge(const glm::vec3& point, int areaMask) {
    if (!IsUsablePoint(point, "FindClosestEdge")) return std::nullopt;
    NavMeshWorld& world = NavMeshWorld::Current();
    const auto at = world.Nearest(point, glm::vec3(kEndpointSearchRadius), areaMask);
    if (!at || glm::distance(at->point, point) > kEndpointSearchRadius) return std::nullopt;
    auto hit = world.ClosestEdge(*at, areaMask);
    if (hit && hit->normal == glm::vec3(0.f)) {
        // On the edge itself the library has no direction; point from the query towards the mesh.
        const glm::vec3 inward(at->point.x - point.x, 0.f, at->point.z - point.z);
        // If the query lies straight above or below the edge point, there is no horizontal
        // direction to normalize and the normal stays zero.
        if (glm::length(inward) > 1e-6f) hit->normal = glm::normalize(inward);
    }
    return hit;
}

bool NavMesh::CalculatePath(const glm::vec3& from, const glm::vec3& to, int areaMask, NavMeshPath& path) {
    // Cleared before the checks, so a failed call doesn't leave corners from an earlier path.
    path.ClearCorners();
    if (!IsUsablePoint(from, "CalculatePath") || !IsUsablePoint(to, "CalculatePath")) return false;
    NavMeshWorld& world = NavMeshWorld::Current();
    const glm::vec3 extents(kEndpointSearchRadius);
    const auto start = world.Nearest(from, extents, areaMask);
    if (!start) return false;
    // The start must be found first, because its instance is passed on to the search for the end.
    const auto end = world.Nearest(to, extents, areaMask, start->instance);
    if (!end) return false;
    path = world.FindPath(*start, *end, areaMask);
    return path.status != NavMeshPathStatus::PathInvalid;
}

NavMeshPath NavMesh::CalculatePath(const glm::vec3& from, const glm::vec3& to, int areaMask) {
    NavMeshPath path;
    // The bool is dropped, so the returned path itself has to tell the caller how it went.
    CalculatePath(from, to, areaMask, path);
    return path;
}

}  // namespace eng

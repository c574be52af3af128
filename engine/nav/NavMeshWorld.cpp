/*
 * Keeps the navigation meshes of the running world and answers queries over them through Detour.
 * Add turns baked tile bytes into a mesh with a query object of its own, and Nearest turns a world
 * point into a location, which is an instance id plus a polygon of that mesh. ClosestEdge,
 * FindPath and MoveAlong start from such a location and look its id up again on each call, so a
 * location whose data was removed gives an empty, invalid or unchanged result.
 */
#include "engine/nav/NavMeshWorld.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/EngineServices.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

// Size of the node pool each instance's query gets; a path search that uses it up ends with the
// best route found so far.
constexpr int kQueryNodes = 4096;
constexpr int kMaxPathPolys = 512;
constexpr int kMaxCorners = 256;

struct NavMeshDeleter {
    void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
};
struct QueryDeleter {
    void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
};

// Detour lets a polygon through when its flags share a bit with the include mask, and those flags
// are 16 bits wide. So a mask of 5 admits polygons flagged 1 or 4, -1 becomes 0xffff, and 0 admits
// nothing.
dtQueryFilter MakeFilter(int areaMask) {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(static_cast<unsigned>(areaMask) & 0xffffu));
    filter.setExcludeFlags(0);
    return filter;
}

// Keeps the polygon whose closest point is nearest in straight-line distance (the library's own
// nearest search prefers polygons under the point, which is not what a radius test wants).
class ClosestCollector final : public dtPolyQuery {
public:
    ClosestCollector(const dtNavMeshQuery& q, const float* p) : query(q), centre(p) {}
    // Detour hands polygons over in batches, so the best find lives in the members and carries
    // over from call to call. On equal distances the earlier polygon stays.
    void process(const dtMeshTile*, dtPoly**, dtPolyRef* refs, int count) override {
        for (int i = 0; i < count; ++i) {
            float closest[3];
            if (dtStatusFailed(query.closestPointOnPoly(refs[i], centre, closest, nullptr))) continue;
            const float d = dtVdistSqr(closest, centre);
            if (d < bestDistanceSq) {
                bestDistanceSq = d;
                best = refs[i];
                dtVcopy(bestPoint, closest);
            }
        }
    }
    // Borrowed, like `centre`: both must outlive the collector.
    const dtNavMeshQuery& query;
    const float* centre;
    // Stays 0, Detour's null reference, when no polygon was found.
    dtPolyRef best = 0;
    float bestPoint[3] = {0, 0, 0};
    float bestDistanceSq = INFINITY;
};

glm::vec3 ToVec(const float* v) { return glm::vec3(v[0], v[1], v[2]); }

// The current App's navigation world.
struct NavState {
    std::unique_ptr<NavMeshWorld> world;
};

}  // namespace

// The query keeps a raw pointer to the mesh, so it is declared after it and destroyed before it.
// The shared data stays here for its bounds, while the mesh works on its own copy of the tile
// bytes.
struct NavMeshWorld::Instance {
    int id = 0;
    std::shared_ptr<const NavMeshData> data;
    std::unique_ptr<dtNavMesh, NavMeshDeleter> mesh;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query;
};

NavMeshWorld::NavMeshWorld() = default;
// Defined here because destroying the instance list needs the complete Instance type.
NavMeshWorld::~NavMeshWorld() = default;

NavMeshWorld& NavMeshWorld::Current() {
    std::unique_ptr<NavMeshWorld>& world = EngineServices::Current().Get<NavState>().world;
    if (!world) world = std::make_unique<NavMeshWorld>();
    return *world;
}

NavMeshDataInstance NavMeshWorld::Add(std::shared_ptr<const NavMeshData> data) {
    if (!data) {
        Log::Warning("NavMesh: AddNavMeshData was given no data");
        return {};
    }
    auto inst = std::make_unique<Instance>();
    inst->mesh.reset(dtAllocNavMesh());
    inst->query.reset(dtAllocNavMeshQuery());
    const std::vector<uint8_t>& tile = data->tileBytes();
    // Detour writes links into the tile while using it, so the shared const bytes are copied. The
    // copy must come from dtAlloc because dtFree releases it.
    auto* copy = static_cast<unsigned char*>(dtAlloc(static_cast<int>(tile.size()), DT_ALLOC_PERM));
    if (!inst->mesh || !inst->query || !copy) {
        dtFree(copy);
        Log::Warning("NavMesh: out of memory adding nav mesh data");
        return {};
    }
    std::memcpy(copy, tile.data(), tile.size());
    // With DT_TILE_FREE_DATA the mesh owns the copy once init succeeds, and only a failed init
    // leaves it to be freed here. The later failure return must not free it, as the mesh's deleter
    // does.
    if (dtStatusFailed(inst->mesh->init(copy, static_cast<int>(tile.size()), DT_TILE_FREE_DATA))) {
        dtFree(copy);
        Log::Warning("NavMesh: nav mesh data was refused by the navigation library");
        return {};
    }
    if (dtStatusFailed(inst->query->init(inst->mesh.get(), kQueryNodes))) {
        Log::Warning("NavMesh: could not set up queries over nav mesh data");
        return {};
    }
    // Ids are handed out only after every step has succeeded and count up from 1, which leaves 0
    // free to mean no instance.
    inst->id = nextId++;
    inst->data = std::move(data);
    instances.push_back(std::move(inst));
    ++changeCount;
    return NavMeshDataInstance{instances.back()->id};
}

bool NavMeshWorld::Remove(NavMeshDataInstance instance) {
    const auto it = std::find_if(instances.begin(), instances.end(),
                                 [&](const auto& i) { return i->id == instance.id; });
    // An unknown or already removed id leaves the version alone, so agents are not made to search
    // again for nothing.
    if (it == instances.end()) return false;
    instances.erase(it);
    ++changeCount;
    return true;
}

void NavMeshWorld::RemoveAll() {
    if (instances.empty()) return;
    instances.clear();
    ++changeCount;
}

bool NavMeshWorld::Contains(int instance) const { return Find(instance) != nullptr; }

NavMeshWorld::Instance* NavMeshWorld::Find(int instance) const {
    for (const auto& i : instances)
        if (i->id == instance) return i.get();
    return nullptr;
}

std::optional<NavMeshLocation> NavMeshWorld::Nearest(const glm::vec3& point, const glm::vec3& halfExtents,
                                                     int areaMask, int onlyInstance) {
    const dtQueryFilter filter = MakeFilter(areaMask);
    std::optional<NavMeshLocation> best;
    float bestDistanceSq = INFINITY;
    for (const auto& inst : instances) {
        if (onlyInstance != 0 && inst->id != onlyInstance) continue;
        // A box reaching past the mesh finds nothing more; clamping keeps huge radii cheap and sane.
        const glm::vec3 lo = inst->data->boundsMin(), hi = inst->data->boundsMax();
        // Distance to the centre of the mesh bounds plus their full size, enough to cover them
        // from anywhere. With bounds 0 to 10 on x and a point at 25, reach is 20 + 10 = 30, so a
        // half extent of 1000 shrinks to 30 and still spans -5 to 55.
        const glm::vec3 reach = glm::abs(point - (lo + hi) * 0.5f) + (hi - lo);
        const glm::vec3 extents = glm::min(halfExtents, reach);
        ClosestCollector collector(*inst->query, &point.x);
        inst->query->queryPolygons(&point.x, &extents.x, &filter, &collector);
        // Squared distances compare across instances too, and on a tie the instance added first
        // wins.
        if (collector.best == 0 || !(collector.bestDistanceSq < bestDistanceSq)) continue;
        bestDistanceSq = collector.bestDistanceSq;
        best = NavMeshLocation{inst->id, collector.best, ToVec(collector.bestPoint)};
    }
    return best;
}

std::optional<NavMeshHit> NavMeshWorld::ClosestEdge(const NavMeshLocation& from, int areaMask) {
    Instance* inst = Find(from.instance);
    if (!inst) return std::nullopt;
    const dtQueryFilter filter = MakeFilter(areaMask);
    const glm::vec3 span = inst->data->boundsMax() - inst->data->boundsMin();
    // Longer than the diagonal of the mesh bounds, so the radius does not cut the search short: a
    // span of (3, 0, 4) gives 5 + 1 = 6.
    const float radius = glm::length(span) + 1.f;
    float distance = 0.f, hitPos[3], hitNormal[3];
    if (dtStatusFailed(inst->query->findDistanceToWall(from.polygon, &from.point.x, radius, &filter, &distance,
                                                       hitPos, hitNormal)))
        return std::nullopt;
    NavMeshHit hit;
    hit.hit = true;
    hit.position = ToVec(hitPos);
    hit.distance = distance;
    hit.normal = ToVec(hitNormal);
    // A start point lying exactly on the edge has no direction to it, and normalizing that zero
    // vector can give NaN; callers get a zero normal instead.
    if (!std::isfinite(hit.normal.x) || !std::isfinite(hit.normal.y) || !std::isfinite(hit.normal.z))
        hit.normal = glm::vec3(0.f);
    hit.mask = AreaMaskOf(from);
    return hit;
}

NavMeshPath NavMeshWorld::FindPath(const NavMeshLocation& from, const NavMeshLocation& to, int areaMask) {
    NavMeshPath path;
    Instance* inst = Find(from.instance);
    // Polygon references mean something only inside their own mesh, so ends in different instances
    // give the default PathInvalid with no corners.
    if (!inst || from.instance != to.instance) return path;
    const dtQueryFilter filter = MakeFilter(areaMask);
    dtPolyRef polys[kMaxPathPolys];
    int polyCount = 0;
    const dtStatus status = inst->query->findPath(from.polygon, to.polygon, &from.point.x, &to.point.x, &filter,
                                                  polys, &polyCount, kMaxPathPolys);
    if (dtStatusFailed(status) || polyCount == 0) return path;
    // A partial search ends on the reachable polygon closest to the goal; aim at its nearest point.
    float end[3];
    dtVcopy(end, &to.point.x);
    // The polygon list also stops short of the goal when it fills all kMaxPathPolys entries, and
    // that case is then treated as a partial path.
    const bool reached = polys[polyCount - 1] == to.polygon;
    if (!reached) inst->query->closestPointOnPoly(polys[polyCount - 1], &to.point.x, end, nullptr);
    float corners[kMaxCorners * 3];
    int cornerCount = 0;
    // Pulls the polygon corridor tight into corner points; `end` has to lie on the last polygon,
    // hence the adjustment above for partial paths.
    if (dtStatusFailed(inst->query->findStraightPath(&from.point.x, end, polys, polyCount, corners, nullptr, nullptr,
                                                     &cornerCount, kMaxCorners, 0)) ||
        cornerCount == 0)
        return path;
    path.corners.reserve(static_cast<size_t>(cornerCount));
    for (int i = 0; i < cornerCount; ++i) path.corners.push_back(ToVec(&corners[i * 3]));
    // Complete needs both the goal polygon at the end of the list and no partial flag from the
    // search.
    path.status = reached && !dtStatusDetail(status, DT_PARTIAL_RESULT) ? NavMeshPathStatus::PathComplete
                                                                        : NavMeshPathStatus::PathPartial;
    return path;
}

NavMeshLocation NavMeshWorld::MoveAlong(const NavMeshLocation& from, const glm::vec3& target, int areaMask) {
    Instance* inst = Find(from.instance);
    if (!inst) return from;
    const dtQueryFilter filter = MakeFilter(areaMask);
    float result[3];
    dtPolyRef visited[16];
    int visitedCount = 0;
    // On failure the caller gets its start location back, so an agent simply stays where it is.
    if (dtStatusFailed(inst->query->moveAlongSurface(from.polygon, &from.point.x, &target.x, &filter, result, visited,
                                                     &visitedCount, 16)) ||
        visitedCount == 0)
        return from;
    // The last visited polygon is stored with the new point, so the next query can start from it
    // without another Nearest.
    NavMeshLocation out{from.instance, visited[visitedCount - 1], ToVec(result)};
    float height = 0.f;
    // moveAlongSurface does not fit the height to the floor, so it is read from the polygon's
    // detail surface; if that fails, the height from the move stays.
    if (dtStatusSucceed(inst->query->getPolyHeight(out.polygon, result, &height))) out.point.y = height;
    return out;
}

int NavMeshWorld::AreaMaskOf(const NavMeshLocation& at) const {
    const Instance* inst = Find(at.instance);
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    if (!inst || dtStatusFailed(inst->mesh->getTileAndPolyByRef(at.polygon, &tile, &poly))) return 0;
    // Area 3 gives 8, for example. The 0 returned above for a stale location shares no bit with
    // any mask.
    return 1 << poly->getArea();
}

}  // namespace eng

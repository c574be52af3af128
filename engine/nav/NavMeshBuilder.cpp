/*
 * Turns boxes and meshes into a single Detour tile by running the Recast pipeline. Build checks
 * the settings, gathers triangles and derives an rcConfig, then hands the work through Voxelise,
 * Polygonise and MakeTile, each using the result of the one before. A failure at a stage comes
 * back as a null or empty result, which Build turns into one warning with a reason and a null
 * pointer. The grid limits are tested before the voxel grid is allocated.
 */
#include "engine/nav/NavMeshBuilder.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/nav/NavBakeInput.h"

namespace eng {
namespace {

constexpr int kMaxGridSide = 4096;
// Caps the product of the two sides: 2000 by 2000 cells, or 200 m by 200 m at 0.1 m cells, just
// fits. The side limit stops long thin grids that would pass this one.
constexpr long kMaxGridCells = 4'000'000;

// Routes the library's own warnings and errors into our log; progress chatter is dropped.
class BakeContext final : public rcContext {
public:
    // Logging is switched on through the base constructor, while the timers stay off.
    explicit BakeContext(const std::string& what) : rcContext(true), name(what) { enableTimer(false); }

protected:
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        if (category == RC_LOG_PROGRESS) return;
        Log::Warning("NavMesh bake ({}): {}", name, std::string_view(msg, static_cast<size_t>(len)));
    }

private:
    std::string name;
};

// Recast objects have to go back through their own free functions. These deleters let unique_ptr
// do that, so the early returns below do not leak.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourDeleter {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshDeleter {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailDeleter {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

std::string SettingsProblem(const NavMeshBuildSettings& s) {
    const float values[] = {s.agentRadius, s.agentHeight, s.agentClimb, s.agentSlope, s.cellSize, s.cellHeight,
                            s.minRegionArea};
    // The finite test is needed because a NaN would pass the comparison with 0. A cellHeight of 0
    // is accepted, as it stands for half the cell size.
    for (float v : values)
        if (!std::isfinite(v) || v < 0.f) return "settings must be finite and not negative";
    if (s.cellSize <= 0.f) return "cell size must be positive";
    if (s.agentHeight <= 0.f) return "agent height must be positive";
    if (s.agentSlope >= 90.f) return "slope must be under 90 degrees";
    return {};
}

rcConfig MakeConfig(const NavMeshBuildSettings& s, const NavBakeInput& input) {
    rcConfig cfg;
    std::memset(&cfg, 0, sizeof cfg);
    cfg.cs = s.cellSize;
    cfg.ch = s.EffectiveCellHeight();
    cfg.walkableSlopeAngle = s.agentSlope;
    // Recast wants whole voxels. Height and radius round up and climb rounds down, so rounding
    // errs towards less walkable space. With 0.1 m cells and 0.05 m cell height, the default agent
    // becomes 40 voxels high, 8 of climb and 5 of radius.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Region sizes are counted in cells, hence the division by the area of one: 1 m² at 0.1 m
    // cells is about 100.
    cfg.minRegionArea = static_cast<int>(s.minRegionArea / (cfg.cs * cfg.cs));
    cfg.mergeRegionArea = static_cast<int>(4.f / (cfg.cs * cfg.cs));
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.detailSampleDist = cfg.cs * 6.f;
    cfg.detailSampleMaxError = cfg.ch;
    const glm::vec3 pad(cfg.cs * 2.f, cfg.ch, cfg.cs * 2.f);
    glm::vec3 lo = input.boundsMin() - pad;
    const glm::vec3 hi = input.boundsMax() + pad;
    // Span tops are rounded up to the voxel grid. Putting the grid's floor just above a multiple of
    // the cell height keeps surfaces authored on round heights (floors at 0, steps of 0.2) exact.
    lo.y = (std::floor(input.boundsMin().y / cfg.ch) - 1.f) * cfg.ch + 0.01f * cfg.ch;
    rcVcopy(cfg.bmin, &lo.x);
    rcVcopy(cfg.bmax, &hi.x);
    // Needs the bounds and the cell size set above; it fills in the grid's width and height.
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    return cfg;
}

std::string GridProblem(const rcConfig& cfg) {
    // The side tests come first and so keep the product at or below 4096 * 4096, which fits a
    // 32-bit long.
    if (cfg.width > kMaxGridSide || cfg.height > kMaxGridSide ||
        static_cast<long>(cfg.width) * cfg.height > kMaxGridCells)
        return "the geometry is too large for the cell size";
    // Spans store their heights in a limited number of bits, so a taller grid could not be
    // represented.
    if ((cfg.bmax[1] - cfg.bmin[1]) / cfg.ch >= static_cast<float>(RC_SPAN_MAX_HEIGHT))
        return "the geometry is too tall for the cell height";
    return {};
}

// Voxelises the triangles and keeps only the spans an agent can stand on.
std::unique_ptr<rcCompactHeightfield, CompactDeleter> Voxelise(BakeContext& ctx, const rcConfig& cfg,
                                                                const NavBakeInput& input) {
    std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return nullptr;
    // Vertices are a flat list of floats, three to a vertex.
    const int vertexCount = static_cast<int>(input.vertices().size() / 3);
    if (!rcRasterizeTriangles(&ctx, input.vertices().data(), vertexCount, input.triangles().data(),
                              input.areas().data(), input.triangleCount(), *solid, cfg.walkableClimb))
        return nullptr;
    // The order matters: this filter can make spans walkable, while the next two just take
    // walkability away, so they must see its result.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactDeleter> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) return nullptr;
    // Shrinking the area by the radius has to come before the distance field and the regions,
    // which are built from what is left. Agents can then be treated as points when paths are
    // planned.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return nullptr;
    if (!rcBuildDistanceField(&ctx, *chf)) return nullptr;
    // The 0 is the border size; the whole bake is one tile, with no neighbours to overlap.
    if (!rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return nullptr;
    return chf;
}

// Both pointers are set on success and both are null after a failure.
struct Polygons {
    std::unique_ptr<rcPolyMesh, PolyMeshDeleter> mesh;
    std::unique_ptr<rcPolyMeshDetail, DetailDeleter> detail;
};

Polygons Polygonise(BakeContext& ctx, const rcConfig& cfg, rcCompactHeightfield& chf) {
    Polygons out;
    std::unique_ptr<rcContourSet, ContourDeleter> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&ctx, chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours)) return out;
    out.mesh.reset(rcAllocPolyMesh());
    if (!out.mesh || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *out.mesh)) return {};
    out.detail.reset(rcAllocPolyMeshDetail());
    // Samples surface heights from the voxels again, so the compact heightfield must stay alive
    // until this is done.
    if (!out.detail ||
        !rcBuildPolyMeshDetail(&ctx, *out.mesh, chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *out.detail))
        return {};
    // The detail builder lifts its surface one voxel above the polygons; put it back on the floor so
    // agents stand (and queries land) where the geometry is.
    for (int i = 0; i < out.detail->nverts; ++i) out.detail->verts[i * 3 + 1] -= cfg.ch;
    return out;
}

// Voxel areas are our area + 1 (0 is the library's "not walkable"); polygons carry our area and one
// flag bit per area, which is what area masks test.
std::vector<uint8_t> MakeTile(const rcConfig& cfg, const NavMeshBuildSettings& s, Polygons& polys) {
    rcPolyMesh& pm = *polys.mesh;
    for (int i = 0; i < pm.npolys; ++i) {
        // Changes the mesh in place, so it must run once per bake. Voxel area 1 becomes area 0
        // with flag 1, and voxel area 3 becomes area 2 with flag 4.
        pm.areas[i] = static_cast<unsigned char>(pm.areas[i] - 1);
        pm.flags[i] = static_cast<unsigned short>(1u << pm.areas[i]);
    }
    dtNavMeshCreateParams params;
    std::memset(&params, 0, sizeof params);
    // The params borrow these arrays; `polys` keeps owning them and must outlive the create call.
    params.verts = pm.verts;
    params.vertCount = pm.nverts;
    params.polys = pm.polys;
    params.polyAreas = pm.areas;
    params.polyFlags = pm.flags;
    params.polyCount = pm.npolys;
    params.nvp = pm.nvp;
    params.detailMeshes = polys.detail->meshes;
    params.detailVerts = polys.detail->verts;
    params.detailVertsCount = polys.detail->nverts;
    params.detailTris = polys.detail->tris;
    params.detailTriCount = polys.detail->ntris;
    // These three are in metres, unlike the voxel counts in rcConfig.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    rcVcopy(params.bmin, pm.bmin);
    rcVcopy(params.bmax, pm.bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return {};
    // Detour allocated this buffer, so it is copied into a vector and released with dtFree rather
    // than delete.
    std::vector<uint8_t> tile(data, data + size);
    dtFree(data);
    return tile;
}

}  // namespace

std::shared_ptr<const NavMeshData> NavMeshBuilder::Build(const NavMeshBuildSettings& settings,
                                                         std::span<const NavMeshBuildSource> sources,
                                                         const std::string& what) {
    const auto refuse = [&](const std::string& why) {
        Log::Warning("NavMesh bake ({}): nothing baked: {}", what, why);
        return std::shared_ptr<const NavMeshData>();
    };
    if (const std::string problem = SettingsProblem(settings); !problem.empty()) return refuse(problem);
    if (sources.empty()) return refuse("no sources");
    const NavBakeInput input(sources, settings.agentSlope, what);
    if (input.triangleCount() == 0) return refuse("no usable geometry");
    if (!input.HasWalkable()) return refuse("no walkable surface");
    const rcConfig cfg = MakeConfig(settings, input);
    // Has to precede Voxelise, which allocates a grid of this size.
    if (const std::string problem = GridProblem(cfg); !problem.empty()) return refuse(problem);

    BakeContext ctx(what);
    auto chf = Voxelise(ctx, cfg, input);
    if (!chf) return refuse("voxelisation failed");
    Polygons polys = Polygonise(ctx, cfg, *chf);
    if (!polys.mesh || !polys.detail) return refuse("polygon building failed");
    // Detour refuses a tile without polygons too, but the warning would then just say that tile
    // creation failed.
    if (polys.mesh->npolys == 0) return refuse("no walkable area is left once the agent radius is kept off walls");
    // Detour's vertex indices are 16 bits wide, so larger meshes cannot be addressed.
    if (polys.mesh->nverts >= 0xffff) return refuse("too many vertices");
    std::vector<uint8_t> tile = MakeTile(cfg, settings, polys);
    if (tile.empty()) return refuse("tile creation failed");
    const int polyCount = polys.mesh->npolys;
    // The stored bounds are those of the padded grid, so they reach a little beyond the geometry.
    return std::make_shared<const NavMeshData>(settings, glm::vec3(cfg.bmin[0], cfg.bmin[1], cfg.bmin[2]),
                                               glm::vec3(cfg.bmax[0], cfg.bmax[1], cfg.bmax[2]), polyCount,
                                               std::move(tile));
}

}  // namespace eng

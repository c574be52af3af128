/*
 * Checks a serialised Detour tile in stages, each relying on the one before. The header is checked
 * first, then the total size its counts imply, and only then are the sections located and read.
 * Last come the coordinates, the polygons with their detail meshes, and the bounding tree. The
 * first problem found is returned as text, and an empty string means none was found.
 */
#include "engine/nav/NavTileCheck.h"

#include <recastnavigation/DetourNavMesh.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace eng {
namespace {

// Keeps the size arithmetic far from overflow: even three floats per vertex gives 3 * 1048576 =
// 3145728 elements, well within an int.
constexpr int kMaxCount = 1 << 20;

// Each section of a tile is padded to a multiple of four bytes: 5 becomes 8, while 8 stays 8.
size_t Align4(size_t n) { return (n + 3) & ~size_t(3); }

template <typename T>
std::vector<T> ReadArray(std::span<const uint8_t> bytes, size_t offset, int count) {
    std::vector<T> out(static_cast<size_t>(count));
    if (count > 0) std::memcpy(out.data(), bytes.data() + offset, sizeof(T) * out.size());
    return out;
}

bool AllFinite(const float* v, size_t n) {
    for (size_t i = 0; i < n; ++i)
        if (!std::isfinite(v[i])) return false;
    return true;
}

std::string HeaderProblem(const dtMeshHeader& h) {
    // Magic and version come first because the other fields mean nothing if the layout is a
    // different one.
    if (h.magic != DT_NAVMESH_MAGIC) return "not a nav tile (bad magic)";
    if (h.version != DT_NAVMESH_VERSION) return "unsupported nav tile version";
    const int counts[] = {h.polyCount, h.vertCount, h.maxLinkCount, h.detailMeshCount, h.detailVertCount,
                          h.detailTriCount, h.bvNodeCount, h.offMeshConCount};
    for (int c : counts)
        if (c < 0 || c > kMaxCount) return "a count is out of range";
    if (h.x != 0 || h.y != 0 || h.layer != 0) return "tile is not at the grid origin";
    if (h.polyCount < 1 || h.vertCount < 3) return "tile has no polygons";
    if (h.offMeshConCount != 0 || h.offMeshBase != h.polyCount) return "off-mesh links are not supported";
    // Problem reads details[i] alongside polys[i], so the two counts have to match.
    if (h.detailMeshCount != h.polyCount) return "detail mesh count differs from polygon count";
    if (!AllFinite(h.bmin, 3) || !AllFinite(h.bmax, 3)) return "bounds are not finite";
    // A flat floor may have no height, so equal Y bounds pass, while X and Z need a real extent.
    if (!(h.bmax[0] > h.bmin[0]) || !(h.bmax[2] > h.bmin[2]) || h.bmax[1] < h.bmin[1]) return "bounds are empty";
    if (!std::isfinite(h.bvQuantFactor) || h.bvQuantFactor <= 0.f) return "bad tree quantisation";
    if (!std::isfinite(h.walkableHeight) || !std::isfinite(h.walkableRadius) || !std::isfinite(h.walkableClimb))
        return "agent sizes are not finite";
    return {};
}

// The terms follow the order of the sections in the tile, and Problem steps through the same
// order; change both together. Off-mesh links have no term because HeaderProblem insists on none.
size_t ExpectedSize(const dtMeshHeader& h) {
    return Align4(sizeof(dtMeshHeader)) + Align4(sizeof(float) * 3 * size_t(h.vertCount)) +
           Align4(sizeof(dtPoly) * size_t(h.polyCount)) + Align4(sizeof(dtLink) * size_t(h.maxLinkCount)) +
           Align4(sizeof(dtPolyDetail) * size_t(h.detailMeshCount)) +
           Align4(sizeof(float) * 3 * size_t(h.detailVertCount)) + Align4(4 * size_t(h.detailTriCount)) +
           Align4(sizeof(dtBVNode) * size_t(h.bvNodeCount));
}

std::string PolyProblem(const dtPoly& p, const dtMeshHeader& h) {
    if (p.vertCount < 3 || p.vertCount > DT_VERTS_PER_POLYGON) return "a polygon has a bad vertex count";
    if (p.getType() != DT_POLYTYPE_GROUND) return "a polygon is not a ground polygon";
    for (int j = 0; j < p.vertCount; ++j) {
        if (p.verts[j] >= h.vertCount) return "a polygon vertex index is out of range";
        const unsigned short nei = p.neis[j];
        // Neighbours are stored as index plus one, with 0 for no neighbour, so a value equal to
        // the count is valid: among 10 polygons, 10 means polygon 9. Values with the DT_EXT_LINK
        // bit mark tile borders and are not indices.
        if (!(nei & DT_EXT_LINK) && nei > h.polyCount) return "a polygon neighbour index is out of range";
    }
    return {};
}

std::string DetailProblem(const dtPolyDetail& d, const dtPoly& p, const dtMeshHeader& h, std::span<const uint8_t> tris) {
    if (size_t(d.vertBase) + d.vertCount > size_t(h.detailVertCount)) return "detail vertices out of range";
    if (size_t(d.triBase) + d.triCount > size_t(h.detailTriCount)) return "detail triangles out of range";
    // Indices below the polygon's vertex count name its own corners and the rest name its extra
    // detail vertices. With 4 corners and 2 extras, 0 to 5 are valid. Each triangle takes four
    // bytes, of which the first three are indices.
    const int limit = p.vertCount + d.vertCount;
    for (size_t t = d.triBase; t < size_t(d.triBase) + d.triCount; ++t)
        for (size_t k = 0; k < 3; ++k)
            if (tris[t * 4 + k] >= limit) return "a detail triangle index is out of range";
    return {};
}

}  // namespace

std::string NavTileCheck::Problem(std::span<const uint8_t> tile) {
    if (tile.size() < sizeof(dtMeshHeader)) return "tile is shorter than its header";
    dtMeshHeader h;
    std::memcpy(&h, tile.data(), sizeof h);
    if (std::string p = HeaderProblem(h); !p.empty()) return p;
    // From here on every section offset computed from the counts lies inside the tile, which
    // ReadArray and subspan below depend on.
    if (ExpectedSize(h) != tile.size()) return "tile size does not match its header";

    size_t at = Align4(sizeof(dtMeshHeader));
    const auto verts = ReadArray<float>(tile, at, h.vertCount * 3);
    at += Align4(sizeof(float) * verts.size());
    const auto polys = ReadArray<dtPoly>(tile, at, h.polyCount);
    // The link section is stepped over unread, as the library fills it when the tile is added.
    at += Align4(sizeof(dtPoly) * polys.size()) + Align4(sizeof(dtLink) * size_t(h.maxLinkCount));
    const auto details = ReadArray<dtPolyDetail>(tile, at, h.detailMeshCount);
    at += Align4(sizeof(dtPolyDetail) * details.size());
    const auto detailVerts = ReadArray<float>(tile, at, h.detailVertCount * 3);
    at += Align4(sizeof(float) * detailVerts.size());
    const std::span<const uint8_t> detailTris = tile.subspan(at, 4 * size_t(h.detailTriCount));
    at += Align4(detailTris.size());
    const auto nodes = ReadArray<dtBVNode>(tile, at, h.bvNodeCount);

    if (!AllFinite(verts.data(), verts.size()) || !AllFinite(detailVerts.data(), detailVerts.size()))
        return "a vertex is not finite";
    for (size_t i = 0; i < polys.size(); ++i) {
        if (std::string p = PolyProblem(polys[i], h); !p.empty()) return p;
        // Runs after PolyProblem because its index limit uses the polygon's vertex count.
        if (std::string p = DetailProblem(details[i], polys[i], h, detailTris); !p.empty()) return p;
    }
    // A value of zero or more is a leaf's polygon index; a negative one says how many nodes to
    // skip when a branch is missed. With 7 nodes, -7 passes and -8 is refused.
    for (const dtBVNode& n : nodes)
        if (n.i >= h.polyCount || n.i < -h.bvNodeCount) return "a tree node names a polygon out of range";
    return {};
}

}  // namespace eng

/*
 * Holds a baked nav mesh tile with its settings and bounds, and converts it to and from the
 * .navmesh format. ToBytes writes a fixed header followed by the raw tile, and FromBytes reads the
 * same fields back in the same order, so the two must change together. SaveFile and LoadFile add
 * the disk access. FromBytes checks the header before it copies the tile, and a refusal gives a
 * warning and null.
 */
#include "engine/nav/NavMeshData.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/nav/NavTileCheck.h"

namespace eng {
namespace {

constexpr char kMagic[4] = {'P', 'N', 'A', 'V'};
constexpr uint32_t kFormatVersion = 1;
constexpr size_t kFloatCount = 7 + 6;
// Comes to 68 bytes: magic at 0, version at 4, 13 floats from 8, polygon count at 60, tile size at
// 64. The tile follows.
constexpr size_t kHeaderSize = 4 + 4 + kFloatCount * 4 + 4 + 4;

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    // Lowest byte first whatever the machine's own order: 0x01020304 is written as 04 03 02 01.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void PutFloat(std::vector<uint8_t>& out, float f) {
    uint32_t v;
    // Copies the bit pattern, so the float survives a round trip exactly.
    std::memcpy(&v, &f, 4);
    PutU32(out, v);
}
// Does no bounds check; FromBytes makes sure the whole header is there before calling it.
uint32_t GetU32(std::span<const uint8_t> in, size_t at) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= uint32_t(in[at + size_t(i)]) << (8 * i);
    return v;
}
float GetFloat(std::span<const uint8_t> in, size_t at) {
    const uint32_t v = GetU32(in, at);
    float f;
    std::memcpy(&f, &v, 4);
    return f;
}

bool SettingsAreSane(const NavMeshBuildSettings& s) {
    const float values[] = {s.agentRadius, s.agentHeight, s.agentClimb, s.agentSlope,
                            s.cellSize,    s.cellHeight,  s.minRegionArea};
    for (float v : values)
        if (!std::isfinite(v) || v < 0.f) return false;
    return s.cellSize > 0.f;
}

}  // namespace

NavMeshData::NavMeshData(NavMeshBuildSettings settings, glm::vec3 boundsMin, glm::vec3 boundsMax, int polygonCount,
                         std::vector<uint8_t> tileData)
    : buildSettings(settings), minCorner(boundsMin), maxCorner(boundsMax), polygons(polygonCount),
      tile(std::move(tileData)) {}

std::vector<uint8_t> NavMeshData::ToBytes() const {
    std::vector<uint8_t> out(std::begin(kMagic), std::end(kMagic));
    out.reserve(kHeaderSize + tile.size());
    PutU32(out, kFormatVersion);
    const NavMeshBuildSettings& s = buildSettings;
    for (float f : {s.agentRadius, s.agentHeight, s.agentClimb, s.agentSlope, s.cellSize, s.cellHeight, s.minRegionArea})
        PutFloat(out, f);
    for (int i = 0; i < 3; ++i) PutFloat(out, minCorner[i]);
    for (int i = 0; i < 3; ++i) PutFloat(out, maxCorner[i]);
    PutU32(out, static_cast<uint32_t>(polygons));
    PutU32(out, static_cast<uint32_t>(tile.size()));
    out.insert(out.end(), tile.begin(), tile.end());
    return out;
}

std::shared_ptr<const NavMeshData> NavMeshData::FromBytes(std::span<const uint8_t> bytes, const std::string& what) {
    const auto refuse = [&](const char* why) {
        Log::Warning("NavMeshData: {} is not usable: {}", what, why);
        return std::shared_ptr<const NavMeshData>();
    };
    // The size test must come first, as the magic comparison and the reads below depend on it.
    if (bytes.size() < kHeaderSize || std::memcmp(bytes.data(), kMagic, 4) != 0) return refuse("not a .navmesh file");
    if (GetU32(bytes, 4) != kFormatVersion) return refuse("unsupported format version");
    float f[kFloatCount];
    for (size_t i = 0; i < kFloatCount; ++i) f[i] = GetFloat(bytes, 8 + 4 * i);
    // Filled by position, so the order has to match both the members of NavMeshBuildSettings and
    // the list in ToBytes.
    const NavMeshBuildSettings settings{f[0], f[1], f[2], f[3], f[4], f[5], f[6]};
    if (!SettingsAreSane(settings)) return refuse("bad bake settings");
    const size_t at = 8 + 4 * kFloatCount;
    const uint32_t polygonCount = GetU32(bytes, at);
    const uint32_t tileSize = GetU32(bytes, at + 4);
    // The subtraction cannot wrap, because the size was checked above. Requiring equality rejects
    // trailing bytes as well as missing ones.
    if (tileSize != bytes.size() - kHeaderSize) return refuse("truncated or oversized");
    const auto tileBytes = bytes.subspan(kHeaderSize);
    if (const std::string problem = NavTileCheck::Problem(tileBytes); !problem.empty()) return refuse(problem.c_str());
    return std::make_shared<const NavMeshData>(settings, glm::vec3(f[7], f[8], f[9]), glm::vec3(f[10], f[11], f[12]),
                                               static_cast<int>(polygonCount),
                                               std::vector<uint8_t>(tileBytes.begin(), tileBytes.end()));
}

bool NavMeshData::SaveFile(const std::filesystem::path& path) const {
    const std::vector<uint8_t> bytes = ToBytes();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open also leaves the stream in a failed state, so this one test covers opening and
    // writing.
    if (!out) {
        Log::Warning("NavMeshData: could not write {}", path.string());
        return false;
    }
    return true;
}

std::shared_ptr<const NavMeshData> NavMeshData::LoadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Warning("NavMeshData: could not read {}", path.string());
        return nullptr;
    }
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return FromBytes(bytes, path.string());
}

}  // namespace eng

#pragma once
#include <glm/glm.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/nav/NavMeshBuildSettings.h"

namespace eng {

// A baked nav mesh: what NavMeshBuilder makes from a house and NavMesh::AddNavMeshData puts into the
// world. Immutable once made; share it by shared_ptr (a house's data may be added, removed and
// added again). Serialises to a small versioned byte format so a baking tool can write ".navmesh"
// files and the game can load them; bytes that do not describe a sound mesh are refused with a
// warning, never trusted.
class NavMeshData {
public:
    NavMeshData(NavMeshBuildSettings settings, glm::vec3 boundsMin, glm::vec3 boundsMax, int polygonCount,
                std::vector<uint8_t> tile);

    [[nodiscard]] const NavMeshBuildSettings& settings() const { return buildSettings; }
    [[nodiscard]] glm::vec3 boundsMin() const { return minCorner; }
    [[nodiscard]] glm::vec3 boundsMax() const { return maxCorner; }
    [[nodiscard]] int polygonCount() const { return polygons; }
    // The runtime tile in the navigation library's own layout (read by the nav world only).
    [[nodiscard]] const std::vector<uint8_t>& tileBytes() const { return tile; }

    [[nodiscard]] std::vector<uint8_t> ToBytes() const;
    // Null, and a warning naming `what` (a file name, say), when the bytes are not a nav mesh of
    // this format and version or fail the consistency checks.
    [[nodiscard]] static std::shared_ptr<const NavMeshData> FromBytes(std::span<const uint8_t> bytes,
                                                                      const std::string& what = "nav mesh data");

    [[nodiscard]] bool SaveFile(const std::filesystem::path& path) const;
    [[nodiscard]] static std::shared_ptr<const NavMeshData> LoadFile(const std::filesystem::path& path);

private:
    NavMeshBuildSettings buildSettings;
    glm::vec3 minCorner;
    glm::vec3 maxCorner;
    int polygons;
    std::vector<uint8_t> tile;
};

}  // namespace eng

#pragma once
#include <memory>
#include <span>
#include <string>

#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshBuildSource.h"
#include "engine/nav/NavMeshData.h"

namespace eng {

// Bakes input geometry (floors, walls, furniture as NavMeshBuildSource) into nav mesh data, on the
// calling thread: at load from code, or offline by the navbake tool. Deterministic: the same
// sources and settings give the same bytes.
class NavMeshBuilder {
public:
    // The baked data, or null with a warning naming `what` when the input cannot give a nav mesh:
    // no sources, bad settings, only degenerate geometry, nothing walkable, or a grid too large for
    // the cell size. Degenerate sources (zero size, non-finite numbers, bad indices) are skipped with
    // a warning and the rest is baked.
    [[nodiscard]] static std::shared_ptr<const NavMeshData> Build(const NavMeshBuildSettings& settings,
                                                                  std::span<const NavMeshBuildSource> sources,
                                                                  const std::string& what = "nav mesh");
};

}  // namespace eng

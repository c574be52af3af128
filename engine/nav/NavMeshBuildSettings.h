#pragma once

namespace eng {

// How a house is baked into a nav mesh: the size of the agents that walk it and the voxel grid the
// geometry is sampled on. One set per nav mesh; agents bigger than the baked radius clip corners.
struct NavMeshBuildSettings {
    float agentRadius = 0.5f;   // walkable area is shrunk by this much away from walls and furniture
    float agentHeight = 2.f;    // minimum headroom: floor under a low shelf is not walkable
    float agentClimb = 0.4f;    // steps up to this height are walked over
    float agentSlope = 45.f;    // steepest walkable slope, degrees
    float cellSize = 0.1f;      // horizontal voxel size, metres (about a third of the radius)
    float cellHeight = 0.f;     // vertical voxel size; 0 means half the cell size
    float minRegionArea = 1.f;  // isolated walkable islands smaller than this (m²) are dropped

    [[nodiscard]] float EffectiveCellHeight() const { return cellHeight > 0.f ? cellHeight : cellSize * 0.5f; }
};

}  // namespace eng

#pragma once

namespace eng {

// Handle of nav mesh data added to the world (NavMesh::AddNavMeshData). Stays a plain number: it
// reads as not valid once the data has been removed or the world it was added to has ended.
struct NavMeshDataInstance {
    int id = 0;

    [[nodiscard]] bool valid() const;
    // Removes the data from the world, if it is still there.
    void Remove();

    friend bool operator==(const NavMeshDataInstance&, const NavMeshDataInstance&) = default;
};

}  // namespace eng

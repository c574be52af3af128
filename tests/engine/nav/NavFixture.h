#pragma once
#include <memory>
#include <vector>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshBuildSource.h"
#include "engine/nav/NavMeshBuilder.h"
#include "tests/support/TestWorld.h"

// A 10 m x 10 m room centred on the origin (floor top at y = 0) split by a wall along z = 0 that runs
// from the west side (x = -5) to x = 2, leaving a 3 m gap to the east side. Going from the south
// half to the north half means walking round the wall's east end.
struct WalledRoom {
    static constexpr float kWallEndX = 2.f;
    static constexpr float kWallHalfThickness = 0.1f;

    static eng::NavMeshBuildSettings Settings() {
        eng::NavMeshBuildSettings s;
        s.agentRadius = 0.3f;
        s.agentHeight = 1.8f;
        s.agentClimb = 0.4f;
        s.agentSlope = 45.f;
        s.cellSize = 0.1f;
        return s;
    }
    static eng::NavMeshBuildSource Floor(const glm::vec3& centre = glm::vec3(0.f), float width = 10.f,
                                         float depth = 10.f) {
        return eng::NavMeshBuildSource::Box(centre + glm::vec3(0.f, -0.05f, 0.f), glm::vec3(width, 0.1f, depth),
                                            eng::NavMesh::WalkableArea);
    }
    static eng::NavMeshBuildSource Wall() {
        return eng::NavMeshBuildSource::Box(glm::vec3(-1.5f, 1.f, 0.f), glm::vec3(7.f, 2.f, 2.f * kWallHalfThickness),
                                            eng::NavMesh::NotWalkableArea);
    }
    static std::vector<eng::NavMeshBuildSource> Sources() { return {Floor(), Wall()}; }
    static std::shared_ptr<const eng::NavMeshData> Bake() {
        const auto sources = Sources();
        return eng::NavMeshBuilder::Build(Settings(), sources, "walled room");
    }
};

// A fresh world with the walled room's nav mesh added.
class NavRoomTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        data = WalledRoom::Bake();
        ASSERT_TRUE(data);
        instance = eng::NavMesh::AddNavMeshData(data);
        ASSERT_TRUE(instance.valid());
    }

    std::shared_ptr<const eng::NavMeshData> data;
    eng::NavMeshDataInstance instance;
};

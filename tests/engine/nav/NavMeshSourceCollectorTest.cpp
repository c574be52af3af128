/*
 * Bakes small nav meshes from colliders and probes them with point samples, to pin down which
 * colliders count as bake sources. Boxes are placed in a world, gathered by layer mask or by root
 * transform, built into data and added to NavMesh. SamplePosition takes no data argument, so the
 * baked data has to be added before the first sample. The last test stops earlier and checks the
 * gathered list itself.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshSourceCollector.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/nav/NavFixture.h"

using eng::NavMesh;
using eng::NavMeshSourceCollector;

class NavMeshSourceCollectorTest : public testing_support::TestWorld {
protected:
    static constexpr int kFloorLayer = 8;
    static constexpr int kFurnitureLayer = 9;
    static constexpr int kCharacterLayer = 10;

    // Gathering happens later, so callers can still change the flags, body or active state of the
    // returned collider before a bake sees it.
    eng::BoxCollider& Box(const char* name, int layer, const glm::vec3& position, const glm::vec3& size,
                          eng::Transform* parent = nullptr) {
        eng::GameObject& go = world().CreateGameObject(name, nullptr, parent);
        go.SetLayer(layer);
        go.transform().SetPosition(position);
        auto& box = go.AddComponent<eng::BoxCollider>();
        box.size = size;
        return box;
    }

    // Gathers in two passes because the area is given per call: layer 8 as walkable, then layer 9
    // as not walkable, joined into one list for a single build. Layer 10 is in neither mask.
    std::shared_ptr<const eng::NavMeshData> BakeHouse() {
        auto sources = NavMeshSourceCollector::FromColliders(eng::LayerMask::Of({kFloorLayer}), NavMesh::WalkableArea);
        const auto obstacles =
            NavMeshSourceCollector::FromColliders(eng::LayerMask::Of({kFurnitureLayer}), NavMesh::NotWalkableArea);
        sources.insert(sources.end(), obstacles.begin(), obstacles.end());
        return eng::NavMeshBuilder::Build(WalledRoom::Settings(), sources, "collider house");
    }
};

TEST_F(NavMeshSourceCollectorTest, SolidStaticCollidersOnChosenLayersBecomeFloorsAndObstacles) {
    // Centre -0.05 and thickness 0.1 put the top of the floor at y = 0, the height of the floor
    // samples below.
    Box("Floor", kFloorLayer, {0, -0.05f, 0}, {10, 0.1f, 10});
    Box("Table", kFurnitureLayer, {2, 0.4f, 2}, {1, 0.8f, 1});
    // Not obstacles: a trigger volume, a door on a body, a box on a layer outside the mask, a disabled
    // collider and one on an inactive object.
    Box("PrankVolume", kFurnitureLayer, {-2, 0.5f, 2}, {1, 1, 1}).isTrigger = true;
    eng::BoxCollider& door = Box("Door", kFurnitureLayer, {-2, 1, -2}, {1, 2, 0.2f});
    door.gameObject().AddComponent<eng::Rigidbody>().isKinematic = true;
    Box("Player", kCharacterLayer, {2, 1, -2}, {0.6f, 2, 0.6f});
    Box("Hidden", kFurnitureLayer, {0, 0.5f, 3.5f}, {1, 1, 1}).SetEnabled(false);
    Box("Stored", kFurnitureLayer, {0, 0.5f, -3.5f}, {1, 1, 1}).gameObject().SetActive(false);
    // A sphere counts as its box.
    eng::GameObject& ball = world().CreateGameObject("Ball");
    ball.SetLayer(kFurnitureLayer);
    ball.transform().SetPosition({-3.5f, 0.5f, 0});
    ball.AddComponent<eng::SphereCollider>().radius = 0.5f;

    const auto data = BakeHouse();
    ASSERT_TRUE(data);
    NavMesh::AddNavMeshData(data);
    // The table covers x and z from 1.5 to 2.5, so its middle is 0.5 from the nearest edge and a
    // 0.2 search cannot reach open floor.
    EXPECT_FALSE(NavMesh::SamplePosition({2, 0, 2}, 0.2f)) << "table footprint is carved";
    EXPECT_FALSE(NavMesh::SamplePosition({2, 0.8f, 2}, 0.2f)) << "nothing on the table top";
    EXPECT_FALSE(NavMesh::SamplePosition({-3.5f, 0, 0}, 0.2f)) << "sphere footprint is carved";
    // These points lie where the volume, the door, the player, the hidden box and the stored box
    // stand, in that order; the floor there must stay whole.
    for (const glm::vec3 p : {glm::vec3(-2, 0, 2), glm::vec3(-2, 0, -2), glm::vec3(2, 0, -2), glm::vec3(0, 0, 3.5f),
                              glm::vec3(0, 0, -3.5f)})
        EXPECT_TRUE(NavMesh::SamplePosition(p, 0.2f)) << p.x << ", " << p.z;
}

TEST_F(NavMeshSourceCollectorTest, RootedGatheringTakesOnlyThatHouse) {
    eng::GameObject& house = world().CreateGameObject("House");
    house.transform().SetPosition({1, 0, 0});
    Box("Floor", kFloorLayer, {0, -0.05f, 0}, {10, 0.1f, 10}, &house.transform());
    Box("Rug", kFloorLayer, {-1, 0, 0}, {2, 0.02f, 2}, &house.transform());
    Box("NeighbourFloor", kFloorLayer, {30, -0.05f, 0}, {10, 0.1f, 10});
    // The mask shuts out no layer, so the parent link alone decides: Floor and Rug hang under the
    // house, NeighbourFloor does not.
    const auto sources =
        NavMeshSourceCollector::FromColliders(house.transform(), eng::LayerMask::Everything(), NavMesh::WalkableArea);
    ASSERT_EQ(sources.size(), 2u);
    const auto data = eng::NavMeshBuilder::Build(WalledRoom::Settings(), sources, "one house");
    ASSERT_TRUE(data);
    NavMesh::AddNavMeshData(data);
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 0}, 0.2f));
    EXPECT_FALSE(NavMesh::SamplePosition({30, 0, 0}, 0.2f));
}

TEST_F(NavMeshSourceCollectorTest, ZeroSizeColliderIsLeftOut) {
    Box("Floor", kFloorLayer, {0, -0.05f, 0}, {10, 0.1f, 10});
    // Zero width on x is enough to drop the box, although y and z are 1.
    Box("Flat", kFurnitureLayer, {0, 0.5f, 0}, {0, 1, 1});
    const auto obstacles =
        NavMeshSourceCollector::FromColliders(eng::LayerMask::Of({kFurnitureLayer}), NavMesh::NotWalkableArea);
    EXPECT_TRUE(obstacles.empty());
}

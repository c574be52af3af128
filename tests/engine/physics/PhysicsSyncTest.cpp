// What a physics step copies in from the scene: only colliders whose transform chain, centre or
// shape changed are placed again, and every such change still reaches ray casts after the step.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsFixture.h"

using eng::LayerMask;
using eng::Physics;

namespace {

// The tests watch a step from two sides: the world's running count of placements shows how much
// work it did, and a ray along +Z shows whether a change arrived.
class PhysicsSyncTest : public PhysicsFixture {
protected:
    // The count keeps growing over the world's life, so compare two readings. `Existing()` is
    // dereferenced unchecked, so a physics world must already be there.
    [[nodiscard]] static uint64_t Placements() { return eng::PhysicsWorld::Existing()->placementsComputed(); }
    // Placements made by `steps` physics steps.
    [[nodiscard]] uint64_t PlacementsOver(int steps) {
        const uint64_t before = Placements();
        StepPhysics(steps);
        return Placements() - before;
    }
    // Distance along +Z from the origin to the first collider on layer 0, or -1.
    [[nodiscard]] static float HitAhead() {
        eng::RaycastHit hit;
        // -1 marks a miss, since a hit ahead has a distance of zero or more.
        return Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, Physics::kInfinity, LayerMask::Of({0})) ? hit.distance
                                                                                                  : -1.f;
    }
};

TEST_F(PhysicsSyncTest, AStepWithNothingMovingPlacesNoStaticCollider) {
    std::vector<eng::BoxCollider*> furniture;
    // Integer division lays the chairs out in rows of eight, 2 m apart: i = 39 lands at x = 14, z
    // = 18.
    for (int i = 0; i < 40; ++i)
        furniture.push_back(&Box("Chair", {static_cast<float>(i % 8) * 2.f, 0, static_cast<float>(i / 8) * 2.f + 10.f},
                                 {0.5f, 1, 0.5f}));
    Box("Zone", {0, 0, 30}, {2, 2, 2}, 0, true);
    eng::GameObject& shelf = Object("Shelf", {0, 0, 40});
    Object("Book", {0, 1, 0}).transform().SetParent(&shelf.transform(), false);
    shelf.transform().GetChild(0).gameObject().AddComponent<eng::BoxCollider>();
    // This step takes in the new colliders, so that the count below starts from a settled scene.
    StepPhysics();
    EXPECT_EQ(PlacementsOver(10), 0u) << "furniture, triggers and children left alone";

    furniture[3]->transform().SetPosition({0, 0, 50});
    EXPECT_EQ(PlacementsOver(1), 1u) << "only the chair that moved";
    shelf.transform().SetPosition({1, 0, 40});
    EXPECT_EQ(PlacementsOver(1), 1u) << "a moved parent places its child's collider";
    EXPECT_EQ(PlacementsOver(5), 0u);

    // A body the simulation moves is placed every step; the furniture still is not.
    Walker("Walker", {-20, 0.9f, 0});
    // The walker's first placement happens here, outside the measured steps.
    StepPhysics();
    // Twenty allows two placements per step. Placing the 42 static colliders again just once would
    // already break the limit.
    EXPECT_LE(PlacementsOver(10), 20u);
}

TEST_F(PhysicsSyncTest, EveryChangeToAStaticColliderReachesRayCasts) {
    struct Case {
        const char* name;
        std::function<void(eng::BoxCollider& wall, eng::Transform& parent, eng::Transform& other)> change;
        float distance;  // to the wall's near face afterwards
    };
    // The wall is 0.2 thick and centred at z = 5, so its near face starts at 4.9. Scaling the
    // parent by 2 along Z moves the centre to 10 and the half thickness to 0.2, giving 9.8.
    // Turning the parent by 180 degrees puts the wall behind the ray.
    const std::vector<Case> cases = {
        {"moved", [](auto& wall, auto&, auto&) { wall.transform().SetLocalPosition({0, 0, 6}); }, 5.9f},
        {"parent moved", [](auto&, auto& parent, auto&) { parent.SetPosition({0, 0, 2}); }, 6.9f},
        {"parent scaled", [](auto&, auto& parent, auto&) { parent.SetLocalScale({1, 1, 2}); }, 9.8f},
        {"centre changed", [](auto& wall, auto&, auto&) { wall.center = {0, 0, 1}; }, 5.9f},
        {"size changed", [](auto& wall, auto&, auto&) { wall.size = {4, 4, 2}; }, 4.f},
        {"moved to a parent elsewhere",
         [](auto& wall, auto&, auto& other) { wall.transform().SetParent(&other, false); }, 7.9f},
        {"parent turned away",
         [](auto&, auto& parent, auto&) { parent.SetRotation(eng::Transform::Euler({0, 180, 0})); }, -1.f},
    };
    for (const Case& c : cases) {
        eng::GameObject& parent = Object("Room", {0, 0, 0});
        eng::GameObject& other = Object("Elsewhere", {0, 0, 3});
        eng::BoxCollider& wall = Box("Wall", {0, 0, 5}, {4, 4, 0.2f});
        wall.transform().SetParent(&parent.transform(), true);
        StepPhysics(2);
        // The unchanged wall must be seen first. This also shows that the previous case's wall is
        // gone.
        ASSERT_NEAR(HitAhead(), 4.9f, 1e-3f) << c.name;
        c.change(wall, parent.transform(), other.transform());
        StepPhysics();
        EXPECT_NEAR(HitAhead(), c.distance, 1e-3f) << c.name;
        // The reparenting case leaves the wall under `other`, so both objects have to go to take
        // the wall with them.
        world().DestroyImmediate(parent);
        world().DestroyImmediate(other);
        StepPhysics();
    }
}

}  // namespace

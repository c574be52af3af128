// The menu's preview of a level: one copy per house, set up again when stepping between levels of
// the same house, and a camera that follows the enemy inside the preview box.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "game/characters/BaseStateMachine.h"
#include "game/core/ObjectPoolManager.h"
#include "game/enemies/EnemyController.h"
#include "game/play/LevelPrefab.h"
#include "game/play/LevelPreview.h"
#include "tests/game/play/HubFixture.h"

// Steps the level preview through levels of the real catalogue and checks which house copy it
// shows and where its camera goes. SetUp builds the pool, the preview and a camera hanging under a
// pivot, so moving the pivot moves the view. CreatLevel then picks or reuses a house and makes its
// enemy the follow target; FollowPosition works out the aim from that enemy, and each frame moves
// the pivot closer to it. A house therefore has to be created before the follow checks mean
// anything.
class LevelPreviewTest : public HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        // The pool has to exist before the first CreatLevel, since houses that are replaced go
        // back to it.
        world().CreateGameObject("pool").AddComponent<game::ObjectPoolManager>();
        preview = &world().CreateGameObject("preview").AddComponent<game::LevelPreview>();
        pivot = &world().CreateGameObject("pivot").transform();
        camera = &world().CreateGameObject("camera", nullptr, pivot).AddComponent<eng::Camera>();
        preview->gameplayCameraPivotPos = eng::Ref<eng::Transform>(pivot);
        preview->gameplayCamera = eng::Ref<eng::Camera>(camera);
    }
    game::LevelPreview* preview = nullptr;
    eng::Transform* pivot = nullptr;
    eng::Camera* camera = nullptr;
};

// The real catalogue: levels 3 and 5 share the garden house, level 1 is the flat.
TEST_F(LevelPreviewTest, SteppingWithinAHouseReusesItsCopyAndAnotherHouseReplacesIt) {
    game::LevelPrefab* garden = preview->CreatLevel(3);
    ASSERT_NE(garden, nullptr);
    EXPECT_TRUE(garden->IsPreview());
    EXPECT_EQ(garden->transform().parent(), &preview->transform());
    // The same pointer proves the copy was reused, and the changed playingLevel on the next line
    // proves it was still set up again for level 5.
    EXPECT_EQ(preview->CreatLevel(5), garden);
    EXPECT_EQ(garden->playingLevel, 5);
    game::LevelPrefab* flat = preview->CreatLevel(1);
    ASSERT_NE(flat, nullptr);
    EXPECT_NE(flat, garden);
    EXPECT_FALSE(garden->gameObject().activeInHierarchy());  // back in the pool
    // The background colour belongs to the house, so changing houses has to carry it over to the
    // camera.
    EXPECT_EQ(camera->backgroundColor, flat->col_cameraBG);
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
}

// A failed request returns null but leaves curLevel alone, so the menu goes on showing the last
// good house.
TEST_F(LevelPreviewTest, ALevelWithoutAHouseIsLoggedAndKeepsTheShownOne) {
    game::LevelPrefab* flat = preview->CreatLevel(1);
    EXPECT_EQ(preview->CreatLevel(0), nullptr);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Khong co prefab level 0"));
    EXPECT_EQ(preview->curLevel.Get(), flat);
}

TEST_F(LevelPreviewTest, TheCameraFollowsTheEnemyClampedToThePreviewBoxAndEasesThere) {
    game::LevelPrefab* flat = preview->CreatLevel(1);
    ASSERT_NE(flat, nullptr);
    game::EnemyController* enemy = flat->enemyController.Get();
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(preview->currentFollowTransform.Get(), &enemy->transform());
    const glm::vec3 lo = flat->BoundBottomLeftPreview, hi = flat->BoundUpperRightPreview;
    // The first two cases push the enemy far outside, so both axes stop at a corner of the box.
    // The third gives the offset: an enemy 12 beyond the middle in z yields an aim exactly at the
    // middle, so 12 is taken off z before clamping.
    const struct {
        glm::vec3 enemyAt;
        glm::vec2 expectedXZ;
    } cases[] = {{{100.f, 0.f, 100.f}, {hi.x, hi.z}},
                 {{-100.f, 0.f, -100.f}, {lo.x, lo.z}},
                 {{(lo.x + hi.x) / 2, 0.f, (lo.z + hi.z) / 2 + 12.f}, {(lo.x + hi.x) / 2, (lo.z + hi.z) / 2}}};
    for (const auto& c : cases) {
        enemy->transform().SetPosition(c.enemyAt);
        const glm::vec3 aim = preview->FollowPosition();
        EXPECT_FLOAT_EQ(aim.x, c.expectedXZ.x);
        EXPECT_FLOAT_EQ(aim.z, c.expectedXZ.y);
        // The camera aims 17 above the enemy, so an enemy at height 0 gives 17 whatever the box
        // says.
        EXPECT_FLOAT_EQ(aim.y, c.enemyAt.y + 17.f);  // y is never clamped
    }
    // Each frame closes part of the distance, never overshooting (the enemy held still meanwhile).
    if (game::BaseStateMachine* machine = enemy->stateMachine.Get()) machine->Stop();
    if (eng::NavMeshAgent* agent = enemy->Agent.Get()) agent->SetEnabled(false);
    // The pivot starts at height 30 while the aim is at 17, so at least 13 units have to be closed
    // whatever the house's bounds are.
    pivot->SetPosition({0.f, 30.f, 0.f});
    // The goal is taken once, before the loop, so the distances below only make sense while the
    // enemy stays where it is.
    const glm::vec3 goal = preview->FollowPosition();
    float before = glm::distance(pivot->position(), goal);
    for (int i = 0; i < 60; ++i) {  // a second at 60 frames per second
        Step();
        const float now = glm::distance(pivot->position(), goal);
        // The comparison is strict, so a single frame without progress fails, as does one that
        // moves away.
        EXPECT_LT(now, before);
        before = now;
    }
    EXPECT_LT(before, 0.5f);
}

TEST_F(LevelPreviewTest, PositionsAreInterpolatedAsVectorsFromTheOrigin) {
    const glm::vec3 a{10.f, 0.f, 0.f}, b{0.f, 0.f, 20.f};
    const glm::vec3 mid = game::LevelPreview::Slerp(a, b, 0.5f);
    // The lengths are 10 and 20, so halfway is 15. A straight-line blend would give (5, 0, 10),
    // whose length is only about 11.2.
    EXPECT_NEAR(glm::length(mid), 15.f, 1e-4f);                          // length goes linearly
    EXPECT_NEAR(mid.x, mid.z, 1e-4f);                                    // direction halfway round
    EXPECT_NEAR(glm::distance(game::LevelPreview::Slerp(a, b, 0.f), a), 0.f, 1e-4f);
    EXPECT_NEAR(glm::distance(game::LevelPreview::Slerp(a, b, 1.f), b), 0.f, 1e-4f);
    // Parallel vectors have no angle between them, where the usual formula would divide by the
    // sine of zero. The result still has to be the plain midpoint: 10 and 30 along x give 20.
    EXPECT_NEAR(glm::distance(game::LevelPreview::Slerp(a, a * 3.f, 0.5f), a * 2.f), 0.f, 1e-4f);
}

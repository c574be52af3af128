// How the stick walks the player: turned to the camera, eased in and out, held still while he is
// busy, held by the dog or caught, and never through a wall.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "game/core/GameLayers.h"
#include "game/enemies/EnemyController.h"
#include "game/level/PrankToolBundle.h"
#include "game/play/GameEventsSystem.h"
#include "tests/game/player/PlayerFixture.h"

namespace {

class PlayerMovementTest : public PlayerFixture {};

void ExpectNear(const glm::vec3& got, const glm::vec3& want, float tolerance, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, tolerance) << what;
    EXPECT_NEAR(got.y, want.y, tolerance) << what;
    EXPECT_NEAR(got.z, want.z, tolerance) << what;
}

TEST_F(PlayerMovementTest, TheStickWalksRelativeToTheCameraYaw) {
    struct Case {
        const char* name;
        glm::vec3 pivotEuler;  // degrees
        glm::vec3 input;       // (x, 0, y) of the stick
        glm::vec3 world;
    };
    const float c30 = std::cos(glm::radians(30.f));
    const Case cases[] = {
        {"up, camera looking +Z", {0.f, 0.f, 0.f}, {0.f, 0.f, 1.f}, {0.f, 0.f, 1.f}},
        {"right, camera looking +Z", {0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, {1.f, 0.f, 0.f}},
        {"up, camera turned to +X", {0.f, 90.f, 0.f}, {0.f, 0.f, 1.f}, {1.f, 0.f, 0.f}},
        {"right, camera turned to +X", {0.f, 90.f, 0.f}, {1.f, 0.f, 0.f}, {0.f, 0.f, -1.f}},
        {"up, camera turned round", {0.f, 180.f, 0.f}, {0.f, 0.f, 1.f}, {0.f, 0.f, -1.f}},
        {"half diagonal, camera at 45", {0.f, 45.f, 0.f}, {0.5f, 0.f, 0.5f}, {0.7071f, 0.f, 0.f}},
        // A camera looking down keeps only the ground part of its forward: slower, not renormalised.
        {"up, camera pitched 30 down", {30.f, 0.f, 0.f}, {0.f, 0.f, 1.f}, {0.f, 0.f, c30}},
    };
    for (const Case& c : cases) {
        eng::Transform& pivot = *camera->gameplayCameraPivotPos;
        pivot.SetRotation(glm::quat(glm::radians(c.pivotEuler)));
        ExpectNear(game::PlayerMovementBehaviour::WorldDirection(&pivot, c.input), c.world, 1e-4f, c.name);
    }
    ExpectNear(game::PlayerMovementBehaviour::WorldDirection(nullptr, {1.f, 0.f, 1.f}), {1.f, 0.f, 1.f}, 1e-6f,
               "no camera: world axes");
}

// Through the whole chain: stick reading, smoothing, body, physics.
TEST_F(PlayerMovementTest, ThePlayerWalksAtHisSpeedAndTurnsTowardsWhereHeGoes) {
    game::PlayerController& p = MakePlayer();
    p.movementSmoothingSpeed = 1000.f;  // no easing: the distance is the speed's alone
    SetCameraYaw(90.f);
    const glm::vec3 start = body->position();
    p.SetRawInputMovement({0.f, 0.f, 1.f});
    Frames(51);  // the first frame eases the input in; fifty steps of walking follow
    const glm::vec3 walked = body->position() - start;
    EXPECT_NEAR(walked.x, mover->movementSpeed * 1.f, 0.1f) << "one second along the camera's forward (+X)";
    EXPECT_NEAR(walked.z, 0.f, 0.02f);
    EXPECT_GT(glm::dot(p.transform().forward(), glm::vec3(1.f, 0.f, 0.f)), 0.95f) << "turned to face +X";
}

TEST_F(PlayerMovementTest, AWallStopsHimWhateverHisSpeed) {
    eng::GameObject& wall = world().CreateGameObject("Wall");
    wall.SetLayer(game::GameLayers::Wall);
    wall.transform().SetPosition({0.f, 1.f, 2.f});
    wall.AddComponent<eng::BoxCollider>().size = {6.f, 3.f, 0.2f};
    game::PlayerController& p = MakePlayer();
    p.movementSmoothingSpeed = 1000.f;
    mover->movementSpeed = 40.f;  // 0.8 m per step: more than the wall is thick
    p.SetRawInputMovement({0.f, 0.f, 1.f});
    Frames(60);
    EXPECT_LT(body->position().z, 2.f - 0.1f - 0.25f + 0.01f) << "the body stays on its side of the wall";
    EXPECT_GT(body->position().z, 1.f) << "it did walk up to it";
}

TEST_F(PlayerMovementTest, TheInputEasesInAndOutAndTheBodyIsKinematicExactlyWhileStill) {
    game::PlayerController& p = MakePlayer();
    ASSERT_EQ(p.movementSmoothingSpeed, 1.f);
    p.SetRawInputMovement({0.f, 0.f, 1.f});
    Frames(1);
    EXPECT_NEAR(p.SmoothInputMovement().z, kFrame * 1.f, 1e-6f) << "one frame moves it frame time x rate of the way";
    EXPECT_FALSE(body->isKinematic);
    Frames(200);
    const float held = p.SmoothInputMovement().z;
    EXPECT_GT(held, 0.9f);

    p.SetRawInputMovement(glm::vec3(0.f));
    float last = held;
    for (int i = 0; i < 10; ++i) {
        Frames(1);
        const float now = p.SmoothInputMovement().z;
        EXPECT_NEAR(now, last * (1.f - kFrame), 1e-5f) << "released, it decays, it is not cut";
        EXPECT_GT(now, 0.f);
        EXPECT_FALSE(body->isKinematic);
        last = now;
    }
    p.SetSmoothInputMovement(glm::vec3(0.f));
    EXPECT_TRUE(body->isKinematic) << "exactly zero: a standing player is not pushed about";
}

TEST_F(PlayerMovementTest, PickingHoldingCatchingAndAGameNotPlayingKeepHimStill) {
    eng::GameObject& shelf = Place("Level/Bundles/Bundle_TuSach", {3.f, 0.f, 0.f});
    game::PlayerController& p = MakePlayer();
    const auto push = [&] {
        p.SetRawInputMovement({1.f, 0.f, 0.f});
        Frames(30);
        return p.SmoothInputMovement();
    };
    ASSERT_GT(push().x, 0.f);

    p.PickBundle(shelf.GetComponent<game::PrankToolBundle>());
    Frames(1);
    ASSERT_TRUE(p.IsPicking());
    EXPECT_EQ(p.SmoothInputMovement(), glm::vec3(0.f)) << "a pick stops him at once";
    EXPECT_EQ(push(), glm::vec3(0.f));
    Frames(300);
    ASSERT_FALSE(p.IsPicking());
    ASSERT_GT(push().x, 0.f);

    p.CanMove = false;
    EXPECT_EQ(push(), glm::vec3(0.f)) << "held by the dog";
    EXPECT_TRUE(body->isKinematic);
    p.CanMove = true;
    ASSERT_GT(push().x, 0.f);

    gm->SetState(game::GameManager::GameState::Paused);
    const glm::vec3 paused = p.SmoothInputMovement();
    p.SetRawInputMovement({-1.f, 0.f, 0.f});
    Frames(10);
    EXPECT_EQ(p.SmoothInputMovement(), paused) << "input is not read while the game is not playing";
    gm->SetState(game::GameManager::GameState::Playing);

    auto& enemy = world().CreateGameObject("Enemy").AddComponent<game::EnemyController>();
    enemy.transform().SetPosition({0.f, 0.9f, -4.f});
    game::GameEventsSystem::OnPlayerHasBeenCaught.Invoke(&enemy, &p);
    EXPECT_TRUE(p.IsCaught());
    EXPECT_EQ(p.SmoothInputMovement(), glm::vec3(0.f));
    EXPECT_EQ(p.movementSmoothingSpeed, 0.f);
    EXPECT_EQ(push(), glm::vec3(0.f)) << "a caught player never moves again";
    glm::vec3 toEnemy = enemy.transform().position() - p.transform().position();
    toEnemy.y = 0.f;
    EXPECT_GT(glm::dot(p.transform().forward(), glm::normalize(toEnemy)), 0.99f) << "he faces the enemy";
}

}  // namespace

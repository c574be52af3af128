/*
 * Checks when the camera manager zooms in or out, whom it then follows, and how a trap's cut-scene
 * camera takes over the rig. Tests raise hub events or call the manager directly, then compare its
 * zoom state, the recorded announcements, the field of view and the pivots. Announcements collect
 * in the shared zooms vector, so the event tables clear it in each row. The trap tests also read
 * global shader values, which drive the wall fade.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/Shader.h"
#include "engine/render/WallFade.h"
#include "game/play/GameManager.h"
#include "tests/game/play/CameraManagerFixture.h"

namespace {

using Events = game::GameEventsSystem;

class CameraManagerZoomTest : public CameraManagerFixture {
protected:
    // Set-up is already done when a test body starts. RecordZooms comes last, so an announcement
    // made during set-up would not be recorded.
    void SetUp() override {
        CameraManagerFixture::SetUp();
        SetupLevel();
        RecordZooms();
    }
    [[nodiscard]] glm::vec3 CameraPosition() const { return camera->transform().position(); }
    [[nodiscard]] glm::vec3 CameraForward() const { return camera->transform().forward(); }
};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// The last argument forces the change. Without it, asking for the state already in force gives no
// announcement and leaves the field of view alone, which the hand-set 60 makes visible.
TEST_F(CameraManagerZoomTest, ZoomingOutWhileFarDoesNothingUnlessForced) {
    camera->fieldOfView = 60.f;
    cam->SetZoom(false, false, false);
    EXPECT_TRUE(zooms.empty());
    EXPECT_EQ(camera->fieldOfView, 60.f);

    cam->SetZoom(false, false, true);
    EXPECT_EQ(zooms, std::vector<bool>{false});
    EXPECT_EQ(camera->fieldOfView, game::CameraManager::kFarFieldOfView);
}

// Even a forced call has to leave the state alone when the camera pointer is null, in either
// direction.
TEST_F(CameraManagerZoomTest, WithoutAGameplayCameraNoZoomActs) {
    cam->gameplayCamera = nullptr;
    cam->SetZoom(true, false, true);
    cam->SetZoom(false, false, true);
    EXPECT_TRUE(zooms.empty());
    EXPECT_FALSE(cam->zooming());
}

// The warm-up shows the enemy, then the player, then leaves the zoom.
TEST_F(CameraManagerZoomTest, TheWarmupMovesTheTargetEachTimeButAnnouncesOneZoom) {
    cam->ZoomInATarget(&enemy->transform());
    EXPECT_EQ(Followed(), "enemy");
    Step(1, kLanding);
    ExpectNear(pivotPos->position(), enemy->transform().position() + kClose);

    // Already zoomed, so only the target changes: the pivot goes to (-2, 0, 1) + (0, 10, -8) =
    // (-2, 10, -7), and zooms still holds one entry.
    cam->ZoomInATarget(&player->transform());
    EXPECT_EQ(Followed(), "player");
    Step(1, kLanding);
    ExpectNear(pivotPos->position(), player->transform().position() + kClose);
    EXPECT_EQ(zooms, std::vector<bool>{true});

    cam->SetZoom(false, false, false);
    EXPECT_EQ(zooms, (std::vector<bool>{true, false}));
    EXPECT_EQ(camera->fieldOfView, game::CameraManager::kFarFieldOfView);
    Step(1, kLanding);
    ExpectNear(pivotPos->position(), glm::vec3(-2.f, 17.f, -10.f));
}

TEST_F(CameraManagerZoomTest, EachHubEventZoomsOnItsCharacter) {
    game::PrankObjective& plain = AddTarget("chair");
    game::PrankObjective& currency = AddTarget("coin chest", true);
    struct Case {
        const char* what;
        std::function<void()> raise;
        bool zoomed;
        const char* followed;
    };
    game::EnemyController* e = enemy;
    game::PlayerController* p = player;
    // The two surprise rows differ only in the trap: neither has a camera, but the one that
    // requires Tool_VideoReward must not zoom. A row that does not zoom keeps the player, whom the
    // camera already follows after set-up.
    const Case cases[] = {
        {"enemy runs to the player", [&] { Events::OnEnemyRunToPlayer.Invoke(e, p); }, true, "enemy"},
        {"player is frightened", [&] { Events::OnPlayerBeFear.Invoke(e, p); }, true, "player"},
        {"player is caught", [&] { Events::OnPlayerHasBeenCaught.Invoke(e, p); }, true, "enemy"},
        {"a trap with no camera springs", [&] { Events::OnEnemySurprise.Invoke(e, &plain); }, true, "enemy"},
        {"a currency trap springs", [&] { Events::OnEnemySurprise.Invoke(e, &currency); }, false, "player"},
        {"the level is won", [] { Events::OnGameOver.Invoke(true); }, true, "player"},
        {"the level is lost", [] { Events::OnGameOver.Invoke(false); }, false, "player"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the false announced when the previous row's zoom was left.
        zooms.clear();
        c.raise();
        EXPECT_EQ(cam->zooming(), c.zoomed);
        EXPECT_EQ(Followed(), c.followed);
        EXPECT_EQ(zooms, c.zoomed ? std::vector<bool>{true} : std::vector<bool>{});
        Step(1, kLanding);
        const eng::Transform& target = *cam->currentFollowTransform.Get();
        // Zoomed: close and unclamped; far: the player's goal kept in the box.
        ExpectNear(pivotPos->position(),
                   c.zoomed ? target.position() + kClose : glm::vec3(-2.f, 17.f, -10.f));
        // Back to the far view, since a row that began zoomed would not announce true again.
        cam->SetZoom(false, false, false);
    }
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "win! zoom in player"));
}

TEST_F(CameraManagerZoomTest, EachEndingEventLeavesTheZoomForThePlayer) {
    game::PrankObjective& chair = AddTarget("chair");
    struct Case {
        const char* what;
        std::function<void()> raise;
    };
    game::EnemyController* e = enemy;
    const Case cases[] = {
        {"the enemy starts fixing", [&] { Events::OnEnemyStartFix.Invoke(e, &chair); }},
        {"the warm-up is skipped", [] { Events::OnSkipAnim.Invoke(); }},
        {"the enemy starts seeking", [&] { Events::OnEnemyStartSeek.Invoke(e); }},
        {"the full map is left", [] { Events::OnViewFullMap.Invoke(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts zoomed on the enemy, so the return to the player is a real change. The field of
        // view is then overwritten by hand so that its reset can be seen, and the list is cleared
        // because zooming in has just announced true.
        cam->ZoomInATarget(&enemy->transform());
        camera->fieldOfView = 50.f;
        zooms.clear();
        c.raise();
        EXPECT_FALSE(cam->zooming());
        EXPECT_EQ(Followed(), "player");
        EXPECT_EQ(zooms, std::vector<bool>{false});
        EXPECT_EQ(camera->fieldOfView, game::CameraManager::kFarFieldOfView);
        Step(1, kLanding);
        ExpectNear(pivotPos->position(), glm::vec3(-2.f, 17.f, -10.f));
    }
}

// The getter given in SetupLevel still returns the fixture's player, so reaching the other one
// shows that the game manager's pController takes precedence when a zoom is left.
TEST_F(CameraManagerZoomTest, LeavingTheZoomFollowsTheGameManagersPlayer) {
    auto& other = world().CreateGameObject("other player").AddComponent<game::PlayerController>();
    eng::GameObject& holder = world().CreateGameObject("game manager");
    holder.SetActive(false);  // its warm-up would drive the camera too
    holder.AddComponent<game::GameManager>().pController = &other;
    cam->ZoomInATarget(&enemy->transform());
    cam->SetZoom(false, false, false);
    EXPECT_EQ(Followed(), "other player");
}

// A trap with an authored cut-scene camera: the camera jumps onto it, copies its moves, fades the
// walls in front of the enemy and widens the view; the trap's end jumps back to the player.
TEST_F(CameraManagerZoomTest, ATrapCameraIsCopiedWithTheWallFadeUntilTheTrapEnds) {
    game::PrankObjective& toilet = AddTarget("toilet");
    eng::Transform& shot = world().CreateGameObject("trap camera").transform();
    shot.SetPositionAndRotation({3.f, 2.f, 3.f}, glm::angleAxis(glm::radians(30.f), glm::vec3(0, 1, 0)));
    toilet.tr_AnimatedTriggerCamera = &shot;
    // Lets the pivots land before the resting rotation is saved; the trap's end must bring back
    // exactly this value.
    Step(1, kLanding);
    const glm::quat restRot = pivotRot->rotation();

    Events::OnEnemySurprise.Invoke(enemy, &toilet);
    EXPECT_TRUE(cam->zooming());
    EXPECT_EQ(zooms, std::vector<bool>{true});
    ExpectNear(pivotPos->position(), shot.position());  // at once, before any frame
    EXPECT_NEAR(glm::angle(pivotRot->rotation() * glm::inverse(shot.rotation())), 0.f, 1e-3f);
    EXPECT_EQ(camera->fieldOfView, game::CameraManager::kCutSceneFieldOfView);
    EXPECT_EQ(eng::Shader::GetGlobalInt("EnableFade"), 1);
    EXPECT_EQ(toilet.GetComponent<eng::MeshRenderer>()->drawMaterial().GetFloat("_DisableCulling"), 1.f);

    // The animated shot moves; the camera goes with it, turn included.
    shot.SetPositionAndRotation({1.f, 3.f, 0.f}, glm::angleAxis(glm::radians(-20.f), glm::vec3(0, 1, 0)));
    // The copy is made during frames too, not just at the event, so one step is enough to catch up
    // with the moved shot.
    Step(1, kLanding);
    ExpectNear(pivotPos->position(), shot.position());
    EXPECT_NEAR(glm::angle(pivotRot->rotation() * glm::inverse(shot.rotation())), 0.f, 1e-3f);

    // A zoom in the middle keeps the wide view.
    cam->ZoomInATarget(&enemy->transform());
    EXPECT_EQ(camera->fieldOfView, game::CameraManager::kCutSceneFieldOfView);

    // No Step follows, so ending the trap must place the pivots directly. The list below holds a
    // single true although ZoomInATarget was also called during the cut scene.
    toilet.StopAnimCamera();
    EXPECT_FALSE(cam->zooming());
    EXPECT_EQ(zooms, (std::vector<bool>{true, false}));
    ExpectNear(pivotPos->position(), glm::vec3(-2.f, 17.f, -10.f));  // at once, no easing
    EXPECT_EQ(pivotRot->rotation(), restRot);
    EXPECT_EQ(camera->fieldOfView, game::CameraManager::kFarFieldOfView);
    EXPECT_EQ(eng::Shader::GetGlobalInt("EnableFade"), 0);
}

// With the shot at (4, 8, -4) pitched down 45 degrees, the enemy at (4, 0, 6) is (0, -8, 10) away
// and about 12.73 deep along the view. The shader is fed 12.73 - 1.5 = 11.23 with the default
// offset, or 8.73 with the trap's own 4.
TEST_F(CameraManagerZoomTest, TheFedDepthIsTheEnemysAlongTheViewLessTheTrapsOffset) {
    const eng::Material wall(eng::ShaderKind::WallFade);
    struct Case {
        const char* what;
        bool custom;
        float offset;
        float usedOffset;
    };
    // Both rows give the trap an offset of 4; only customShaderValue decides whether it replaces
    // 1.5.
    const Case cases[] = {
        {"the default offset", false, 4.f, 1.5f},
        {"the trap's own offset", true, 4.f, 4.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::PrankObjective& bath = AddTarget("bath");
        eng::Transform& shot = world().CreateGameObject("bath camera").transform();
        shot.SetPositionAndRotation({4.f, 8.f, -4.f}, glm::quat(glm::radians(glm::vec3(45.f, 0.f, 0.f))));
        bath.tr_AnimatedTriggerCamera = &shot;
        bath.customShaderValue = c.custom;
        bath.cameraShaderOffset = c.offset;
        Events::OnEnemySurprise.Invoke(enemy, &bath);
        Step(1, kLanding);
        EXPECT_EQ(cam->ShaderOffset(), c.usedOffset);
        const glm::vec3 toEnemy = enemy->transform().position() - CameraPosition();
        const float enemyDepth = glm::dot(toEnemy, CameraForward());
        // Stops here unless the enemy is well in front of the camera, as the wall comparisons
        // below would otherwise mean nothing.
        ASSERT_GT(enemyDepth, 3.f);
        EXPECT_NEAR(eng::Shader::GetGlobalFloat("EnemyToCamera"), enemyDepth - c.usedOffset, 1e-3f);
        // A wall halfway to the enemy turns see-through; one beyond him stays solid.
        EXPECT_LT(eng::WallFade::Alpha(wall, enemyDepth / 2.f - c.usedOffset), 0.5f);
        EXPECT_EQ(eng::WallFade::Alpha(wall, enemyDepth + 1.f), 1.f);
        bath.StopAnimCamera();
        // The depth that was see-through a moment ago is solid again, so the difference comes from
        // ending the trap and not from the distance.
        EXPECT_EQ(eng::WallFade::Alpha(wall, enemyDepth / 2.f - c.usedOffset), 1.f);
    }
}

TEST_F(CameraManagerZoomTest, CreationSwitchesTheWallFadeOff) {
    // Turned on first, so the zero must come from the new manager. No Step follows, so the reset
    // happens while the component is being added.
    eng::Shader::SetGlobalInt("EnableFade", 1);
    world().CreateGameObject("second manager").AddComponent<game::CameraManager>();
    EXPECT_EQ(eng::Shader::GetGlobalInt("EnableFade"), 0);
}

}  // namespace

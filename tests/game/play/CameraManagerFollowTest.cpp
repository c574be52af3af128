/*
 * Checks where the camera manager sends its pivots: the follow goal and its box, the offsets for
 * each orientation, the easing and the full map view. A test usually calls SetupLevel, moves a
 * character or raises a hub event, steps the world and reads the position pivot. Orientation and
 * events are static members of GameEventsSystem, so a test drives the manager through them without
 * holding a hub object.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/game/play/CameraManagerFixture.h"

namespace {

using game::Orient;

// The inherited SetUp builds the rig but does not call SetupLevel, so each test decides when
// set-up happens, or whether it does.
class CameraManagerFollowTest : public CameraManagerFixture {};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// The level layout gives the portrait box at set-up and the landscape one (a wider, shallower
// house view) through SetupBoundCamera when the device turns.
TEST_F(CameraManagerFollowTest, TheFollowGoalIsKeptInTheBoxOnTheGroundPlaneOnlyWhileFar) {
    const glm::vec3 landscapeMin{-15.f, 0.f, -4.f};
    const glm::vec3 landscapeMax{15.f, 0.f, 4.f};
    struct Case {
        const char* what;
        Orient orient;
        bool zoomed;
        glm::vec3 playerAt;
        glm::vec3 pivot;
    };
    // The offset is added first and the sum is then clamped, in x and z only. In the second row
    // (30, 0, -5) + (0, 17, -12) gives (30, 17, -17), which the box turns into (10, 17, -10). The
    // third row starts at height 3 and keeps 3 + 17 = 20.
    const Case cases[] = {
        {"portrait, inside the box", Orient::Portrait, false, {1, 0, 2}, {1, 17, -10}},
        {"portrait, past the right and the near side", Orient::Portrait, false, {30, 0, -5}, {10, 17, -10}},
        {"portrait, past the left and the far side", Orient::Portrait, false, {-30, 3, 40}, {-10, 20, 10}},
        {"portrait, zoomed: not clamped", Orient::Portrait, true, {30, 0, -5}, {30, 10, -13}},
        {"landscape, inside its box", Orient::Landscape, false, {1, 0, 2}, {1, 20, -4}},
        {"landscape, past its right and far side", Orient::Landscape, false, {30, 0, 30}, {15, 20, 4}},
        {"landscape, past its left and near side", Orient::Landscape, false, {-30, 0, -30}, {-15, 20, -4}},
        {"landscape, zoomed: not clamped", Orient::Landscape, true, {-30, 0, -30}, {-30, 7, -34}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Written directly, with no turn event raised, so the landscape rows rely on the manager
        // taking its offsets from this value.
        game::GameEventsSystem::currentOrient = c.orient;
        SetupLevel();
        // Has to follow SetupLevel, which passes the portrait box in again for every row.
        if (c.orient == Orient::Landscape) cam->SetupBoundCamera(landscapeMin, landscapeMax);
        player->transform().SetPosition(c.playerAt);
        if (c.zoomed) cam->ZoomInATarget(&player->transform());
        Step(1, kLanding);
        ExpectNear(pivotPos->position(), c.pivot);
        // Unforced, so it acts only after a zoomed row; the next row then starts from the far
        // view.
        cam->SetZoom(false, false, false);
    }
}

TEST_F(CameraManagerFollowTest, BeforeSetupTheCameraStaysWhereTheSceneBuiltIt) {
    // Removes the manager that SetUp made. BuildRig then points the fixture at a new rig that
    // starts away from the origin, so a pivot that moved would show.
    world().Destroy(cam->gameObject());
    Step(1, kLanding);
    BuildRig({3.f, 25.f, -7.f});
    Step(3, kLanding);
    EXPECT_EQ(pivotPos->position(), glm::vec3(3.f, 25.f, -7.f));
    EXPECT_EQ(Followed(), "none");
}

TEST_F(CameraManagerFollowTest, SetupSwitchesTheCamerasOnAndAimsAtThePlayerAtOnce) {
    SetupLevel();
    EXPECT_TRUE(overlay->gameObject().activeSelf());
    EXPECT_TRUE(camera->gameObject().activeSelf());
    EXPECT_FALSE(cam->zooming());
    EXPECT_EQ(Followed(), "player");
    // No frame has run yet: the goal is the player's (-2, 0, 1) plus (0, 17, -12), with z = -11
    // clamped to -10.
    ExpectNear(cam->NextPosition(), glm::vec3(-2.f, 17.f, -10.f));  // the box's near side
}

TEST_F(CameraManagerFollowTest, TurningTheDeviceSwitchesTheOffsetsAlsoWhileZoomedUntilTheNextZoom) {
    SetupLevel();
    game::GameEventsSystem::OnDeviceOrientChange.Invoke(Orient::Landscape);
    EXPECT_EQ(cam->GetTargetFollowOffset(), kFarLandscape);
    EXPECT_EQ(cam->GetTargetZoomInOffset(), kCloseLandscape);
    Step(1, kLanding);
    ExpectNear(pivotPos->position(), player->transform().position() + kFarLandscape);

    // Zoomed in on the enemy, the turn puts the far offset of the new orientation in use.
    cam->ZoomInATarget(&enemy->transform());
    game::GameEventsSystem::OnDeviceOrientChange.Invoke(Orient::Portrait);
    Step(1, kLanding);
    EXPECT_TRUE(cam->zooming());
    EXPECT_EQ(Followed(), "enemy");
    ExpectNear(pivotPos->position(), enemy->transform().position() + kFar);

    // The next zoom takes the close offset of the orientation now in force.
    cam->ZoomInATarget(&player->transform());
    Step(1, kLanding);
    ExpectNear(pivotPos->position(), player->transform().position() + kClose);
}

TEST_F(CameraManagerFollowTest, ThePivotsEaseInScaledTimeAndFreezeWhilePaused) {
    pivotPos->SetPosition({0.f, 30.f, 0.f});
    pivotRot->SetRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
    SetupLevel();
    const glm::vec3 from = pivotPos->position();
    const glm::vec3 goal = cam->NextPosition();
    const glm::quat restRot = cam->NextRotation();

    // With the scale at zero a step carries no scaled time, so five frames must leave both pivots
    // exactly unchanged.
    eng::Time::SetTimeScale(0.f);
    Step(5, 0.1f);
    EXPECT_EQ(pivotPos->position(), from);
    EXPECT_EQ(pivotRot->rotation(), glm::quat(1.f, 0.f, 0.f, 0.f));

    // Half the way in one 0.1 s frame at rate 5: half the angle about the origin, half the length.
    eng::Time::SetTimeScale(1.f);
    Step(1, 0.1f);
    const glm::vec3 now = pivotPos->position();
    // The two lengths are 30 and about 19.8, so the pivot should be about 24.9 from the origin. A
    // straight-line blend would come out shorter, near 24.05.
    EXPECT_NEAR(glm::length(now), (glm::length(from) + glm::length(goal)) / 2.f, 1e-3f);
    const float toFrom = std::acos(glm::dot(glm::normalize(now), glm::normalize(from)));
    const float toGoal = std::acos(glm::dot(glm::normalize(now), glm::normalize(goal)));
    EXPECT_NEAR(toFrom, toGoal, 1e-3f);
    // Equal angles would also pass if both were zero; the real half angle is about 0.27 rad.
    EXPECT_GT(toFrom, 0.1f);
    EXPECT_NEAR(glm::angle(pivotRot->rotation() * glm::inverse(restRot)), glm::angle(restRot) / 2.f, 1e-3f);

    Step(1, kLanding);
    ExpectNear(pivotPos->position(), goal);
}

TEST_F(CameraManagerFollowTest, TheFullMapViewStopsFollowingUntilItIsLeft) {
    SetupLevel();
    RecordZooms();
    // Lets the rotation settle first, so the exact comparison below shows whether the map view
    // touched it.
    Step(1, kLanding);
    const glm::quat restRot = pivotRot->rotation();

    game::GameEventsSystem::OnViewFullMap.Invoke(true);
    player->transform().SetPosition({5.f, 0.f, 5.f});
    Step(3, kLanding);
    EXPECT_EQ(Followed(), "none");
    ExpectNear(pivotPos->position(), kFullMap);  // outside the box: the map view is not clamped
    EXPECT_EQ(pivotRot->rotation(), restRot);
    EXPECT_TRUE(zooms.empty());

    // Leaving is forced, so it is announced even though the camera was not zoomed.
    game::GameEventsSystem::OnViewFullMap.Invoke(false);
    EXPECT_EQ(zooms, std::vector<bool>{false});
    Step(1, kLanding);
    EXPECT_EQ(Followed(), "player");
    ExpectNear(pivotPos->position(), glm::vec3(5.f, 17.f, -7.f));
}

TEST_F(CameraManagerFollowTest, ASecondSetupListensOnce) {
    SetupLevel();
    SetupLevel();
    // Recording begins after both set-ups. The forced exit is announced once per registered
    // handler, so a doubled registration would give two entries.
    RecordZooms();
    game::GameEventsSystem::OnViewFullMap.Invoke(false);
    EXPECT_EQ(zooms, std::vector<bool>{false});
}

TEST_F(CameraManagerFollowTest, TheMapAnnouncementPaintsTheBackground) {
    const glm::vec4 dusk{0.2f, 0.1f, 0.4f, 1.f};
    cam->SetupManager(kBoxMin, kBoxMax, kFullMap, nullptr, nullptr, dusk);
    game::GameEventsSystem::OnMapLoaded.Invoke(nullptr);
    EXPECT_EQ(camera->backgroundColor, dusk);
}

}  // namespace

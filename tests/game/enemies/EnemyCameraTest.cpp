/*
 * Runs a security camera through its task queue and checks what it sees, shows and sets off. Init
 * takes a list of task types and links the cone, and Play then starts the camera's state machine,
 * whose current task decides whether the head sweeps and whether the camera watches. Time moves on
 * through Frames and Seconds. Results are read from the camera, from the alarms collected by the
 * fixture's enemy, and from the audio log. The player's position is the main input, so tests that
 * need quiet move him away before Play.
 */
#include <gtest/gtest.h>

#include "game/enemies/EnemyCameraRotateTaskCoroutine.h"
#include "game/play/GameEventsSystem.h"
#include "tests/game/enemies/GuardFixture.h"

namespace {

using game::PetTaskType;

class EnemyCameraTest : public GuardFixture {
protected:
    // A camera at the floor spot (0, 0, -4) looking along +z, the player 3 m in front of it.
    game::EnemyCamera& Camera(const std::vector<PetTaskType>& tasks) {
        game::EnemyCamera& camera = SecurityCamera(glm::vec3(0.f, 0.f, -4.f), 0.f);
        camera.Init(tasks, false);
        // The player starts in plain view, inside the cone's 5 m. Unless a test moves him, a
        // watching camera raises an alarm on its first frames.
        player->transform().SetPosition(glm::vec3(0.f, 0.f, -1.f));
        return camera;
    }
    // False for a camera with no cone linked as well as for one whose cone is switched off, so it
    // can be asked of any camera.
    [[nodiscard]] bool ConeShown(const game::EnemyCamera& camera) const {
        return camera.coneVisual && camera.coneVisual->gameObject().activeSelf();
    }
};

TEST_F(EnemyCameraTest, InitPutsTheMarkerOnTheFloorLinksTheConeAndQueuesTheListedRecords) {
    game::EnemyCamera& camera = Camera({PetTaskType::EnemyCameraRotate, PetTaskType::EnemyCameraIdle,
                                        PetTaskType::EnemyCameraRotate});
    ASSERT_TRUE(camera.IsInit);
    ASSERT_TRUE(camera.Tf);
    EXPECT_EQ(camera.Tf->position(), glm::vec3(0.f, 0.f, -4.f));
    ASSERT_TRUE(camera.coneVisual) << "the cone under the model's eye is linked";
    // The cone reaches 60 degrees to either side and 5 m ahead. The positions used in the sight
    // cases depend on these two numbers.
    EXPECT_FLOAT_EQ(camera.coneVisual->m_fAngleOfView, 60.f);
    EXPECT_FLOAT_EQ(camera.coneVisual->m_fConeLenght, 5.f);
    EXPECT_FALSE(ConeShown(camera)) << "hidden until a task shows it";
    const auto& queue = camera.stateMachine->taskQueue;
    ASSERT_EQ(queue.size(), 3u);
    // The queue entries are compared as pointers, so this means one shared record, not two equal
    // ones.
    EXPECT_EQ(queue[0], queue[2]) << "a type listed twice queues the same record twice";
    EXPECT_EQ(dynamic_cast<game::PetTask&>(*queue[1]).TaskType, PetTaskType::EnemyCameraIdle);
    EXPECT_EQ(queue[0]->bot.Get(), &camera);
    EXPECT_EQ(camera.Head(), camera.petSkin->Hips.Get()) << "without a head set, the model's head sweeps";
}

// The head eases towards +45 then -45 degrees and back, turning at each end, for the record's 6 s;
// every new run heads for +45 first, from wherever the head was left.
TEST_F(EnemyCameraTest, TheSweepEasesToEachEndTurnsThereAndRestartsTowardsThePlusSide) {
    game::EnemyCamera& camera = Camera({PetTaskType::EnemyCameraRotate, PetTaskType::EnemyCameraIdle});
    player->transform().SetPosition(glm::vec3(9.f, 0.f, 9.f));  // out of sight
    Play({&camera});
    // Kept so that the loop can tell sweeping from idling by comparing the current task with this
    // one.
    const auto rotate = camera.stateMachine->curTask;
    ASSERT_NE(rotate, nullptr);
    // The yaw of the head on every frame, cut into the runs of the sweep.
    std::vector<std::vector<float>> runs;
    std::vector<std::vector<float>> stills;
    bool wasRotating = false;
    // 6 s of sweep and 2 s of idling make a round of 8 s, so 24 s hold three rounds. The yaw is
    // sampled before the frame advances, so the first sample is the pose at the start.
    for (int i = 0; i < static_cast<int>(24.f / kFrame); ++i) {
        const float yaw = YawOf(camera.Head()->localRotation());
        const bool rotating = camera.stateMachine->curTask == rotate;
        if (rotating && !wasRotating) runs.emplace_back();
        // The check for an empty list makes sure there is a run to append to even if the very
        // first sample were not a sweeping one.
        if (!rotating && (wasRotating || stills.empty())) stills.emplace_back();
        (rotating ? runs : stills).back().push_back(yaw);
        wasRotating = rotating;
        Frames(1);
    }
    ASSERT_EQ(runs.size(), 3u) << "runs at 0, 8 and 16 s";
    for (const auto& run : runs) EXPECT_NEAR(run.size() * kFrame, 6.f, 3 * kFrame);
    // Within a run the head only turns back at an end.
    std::vector<float> turns;
    // Two successive changes with opposite signs mean the head turned back, and the middle sample
    // is the end it reached. For 44.8, 44.95, 44.7 the changes are +0.15 and -0.25, so 44.95 is
    // recorded.
    for (const auto& run : runs)
        for (size_t k = 2; k < run.size(); ++k)
            if ((run[k] - run[k - 1]) * (run[k - 1] - run[k - 2]) < 0.f) turns.push_back(run[k - 1]);
    // Nine over three runs asks for three turns in a run on average.
    ASSERT_GE(turns.size(), 9u) << "about a second and a quarter per half sweep";
    // The head turns once it is within a tenth of a degree of its target, so the ends are not
    // exactly 45.
    for (size_t i = 0; i < turns.size(); ++i) EXPECT_NEAR(std::abs(turns[i]), 45.f, 0.2f) << "turn " << i;
    EXPECT_GT(runs[0][static_cast<size_t>(0.9f / kFrame)], 40.f) << "eased most of the way in under a second";
    // Every run sets off towards +45 from where the head was left; between runs it holds still.
    for (const auto& run : runs) EXPECT_GT(run[4], run[0]);
    // Without this, a second run that began at +45 could tell nothing about which way it heads
    // first.
    EXPECT_LT(std::abs(runs[1][0]), 44.f) << "the second run does not start at the + end by chance";
    ASSERT_EQ(stills.size(), 3u) << "stills from 6, 14 and 22 s";
    for (const auto& still : stills)
        for (float yaw : still) EXPECT_NEAR(yaw, still.front(), 1e-4f) << "the head moved between sweeps";
}

TEST_F(EnemyCameraTest, TheEaseArrivesOnlyWhenTheHeadIsAtItsTarget) {
    const glm::quat target = Yaw(45.f);
    // Starts as true, so that the false expected below has to be written by Ease.
    bool arrived = true;
    // The share of the way covered is time times rate, 0.1 * 5 = 0.5, and half of 45 is 22.5.
    const glm::quat half = game::EnemyCameraRotateTaskCoroutine::Ease(Yaw(0.f), target, 0.1f, 5.f, arrived);
    EXPECT_NEAR(YawOf(half), 22.5f, 0.01f);
    EXPECT_FALSE(arrived);
    (void)game::EnemyCameraRotateTaskCoroutine::Ease(Yaw(44.95f), target, 1.f / 32.f, 5.f, arrived);
    EXPECT_TRUE(arrived) << "within a tenth of a degree counts as there";
    (void)game::EnemyCameraRotateTaskCoroutine::Ease(Yaw(-45.f), target, 2.f, 5.f, arrived);
    // 2 s at rate 5 asks for ten times the distance. Without a limit of 1 the head would overshoot
    // and not count as arrived.
    EXPECT_TRUE(arrived) << "a long frame lands on the target, never beyond it";
}

TEST_F(EnemyCameraTest, SeesOnlyAPlayerInTheOpenWhileItsTaskWatches) {
    struct Case {
        const char* name;
        PetTaskType task;
        glm::vec3 playerPos;
        bool wall;
        bool hidden;
        bool preview;
        bool seen;
    };
    const glm::vec3 inFront(0.f, 0.f, -1.f);
    // In the two cases that are out of view by position, the player stands 6 m straight ahead,
    // past the 5 m range, or about 4 m away at some 83 degrees, within range but past the 60.
    for (const Case& c : {
             Case{"in the open in front", PetTaskType::EnemyCameraIdle, inFront, false, false, false, true},
             Case{"behind a wall", PetTaskType::EnemyCameraIdle, inFront, true, false, false, false},
             Case{"hiding", PetTaskType::EnemyCameraIdle, inFront, false, true, false, false},
             Case{"while it looks away", PetTaskType::EnemyCameraDisable, inFront, false, false, false, false},
             Case{"beyond its range", PetTaskType::EnemyCameraIdle, {0.f, 0.f, 2.f}, false, false, false, false},
             Case{"outside its angle", PetTaskType::EnemyCameraIdle, {4.f, 0.f, -3.5f}, false, false, false, false},
             Case{"a preview camera", PetTaskType::EnemyCameraIdle, inFront, false, false, true, false},
         }) {
        // Gives each case a fresh world. The first TearDown closes the SetUp that the test
        // framework ran, and the framework's own TearDown closes the last SetUp here.
        TearDown();
        SetUp();
        game::EnemyCamera& camera = SecurityCamera(glm::vec3(0.f, 0.f, -4.f), 0.f);
        camera.Init({c.task}, c.preview);
        player->transform().SetPosition(c.playerPos);
        player->IsHideInvis = c.hidden;
        // Stands at z = -2.5, between the camera at -4 and the player at -1.
        if (c.wall) Wall(glm::vec3(0.f, 1.5f, -2.5f), glm::vec3(6.f, 3.f, 0.2f));
        Play({&camera});
        Frames(8);
        EXPECT_EQ(!alarmed->alarms.empty(), c.seen) << c.name;
        // The cone depends on the task and on preview, not on what is seen: it still shows when
        // the player is hiding or behind a wall.
        EXPECT_EQ(ConeShown(camera), c.task == PetTaskType::EnemyCameraIdle && !c.preview) << c.name;
    }
}

// Kept in view for 5 s, the player sets off alarms at 0, 2 and 4 s, each sending the enemy to him,
// or failing that to the floor under the camera, for a 5 s angry stay, with the siren.
TEST_F(EnemyCameraTest, APlayerKeptInViewRaisesTheAlarmEveryTwoSeconds) {
    game::EnemyCamera& camera = Camera({PetTaskType::EnemyCameraIdle});
    Play({&camera});
    const float start = eng::Time::time();
    // Alarms fall at 0, 2 and 4 s, and the next would come at 6, so 5 s leaves a second to spare
    // on either side.
    Seconds(5.f);
    const std::vector<float> times = AlarmTimes();
    ASSERT_EQ(times.size(), 3u);
    EXPECT_LE(times[0] - start, 2 * kFrame) << "the first frame it watches";
    EXPECT_FLOAT_EQ(times[1] - times[0], 2.f);
    EXPECT_FLOAT_EQ(times[2] - times[0], 4.f);
    for (const auto& a : alarmed->alarms) {
        ASSERT_EQ(a.destinations.size(), 2u);
        EXPECT_EQ(a.destinations[0], &player->transform());
        EXPECT_EQ(a.destinations[1], camera.Tf.Get());
        EXPECT_EQ(a.positions[1], glm::vec3(0.f, 0.f, -4.f));
        EXPECT_FLOAT_EQ(a.stay, 5.f);
    }
    EXPECT_EQ(alarmed->currentAngry, game::EnemyController::AngryType::Camera);
    EXPECT_EQ(audio->Count("camera_alarm"), 3);
}

TEST_F(EnemyCameraTest, ThePlayerWalkingIntoTheCameraSwitchesItOffForGood) {
    game::EnemyCamera& camera = Camera({PetTaskType::EnemyCameraIdle});
    // Out of view before Play, since an alarm raised now would spoil the check for none at the
    // end.
    player->transform().SetPosition(glm::vec3(9.f, 0.f, 9.f));
    Play({&camera});
    // The enemy walking in does nothing.
    alarmed->transform().SetPosition(glm::vec3(0.f, 0.f, -3.5f));
    Frames(4);
    ASSERT_NE(camera.stateMachine->curTask, nullptr);
    // The enemy is moved off before the player takes the same spot, so that what happens next is
    // the player's doing alone.
    alarmed->transform().SetPosition(glm::vec3(-8.f, 0.f, 8.f));
    player->transform().SetPosition(glm::vec3(0.f, 0.f, -3.5f));
    Frames(4);
    EXPECT_EQ(camera.stateMachine->curTask, nullptr);
    EXPECT_FALSE(ConeShown(camera));
    player->transform().SetPosition(glm::vec3(0.f, 0.f, -1.f));  // in plain view
    // Longer than the 2 s between alarms, so a camera that was still watching would have raised
    // one.
    Seconds(3.f);
    EXPECT_TRUE(alarmed->alarms.empty());
}

TEST_F(EnemyCameraTest, TheCameraStopsWhenThePlayerIsCaughtOrTheLevelEnds) {
    for (const bool caught : {true, false}) {
        TearDown();
        SetUp();
        game::EnemyCamera& camera = Camera({PetTaskType::EnemyCameraIdle});
        player->transform().SetPosition(glm::vec3(9.f, 0.f, 9.f));
        Play({&camera});
        ASSERT_NE(camera.stateMachine->curTask, nullptr);
        if (caught) game::GameEventsSystem::OnPlayerHasBeenCaught.Invoke(alarmed, player);
        else game::GameEventsSystem::OnGameOver.Invoke(false);
        // No frame runs between the event and this check, so the camera has to stop inside the
        // event's own call.
        EXPECT_EQ(camera.stateMachine->curTask, nullptr) << caught;
    }
}

TEST_F(EnemyCameraTest, ACameraThatCannotRunIsNamedAndLeftOff) {
    struct Case {
        const char* name;
        std::vector<PetTaskType> tasks;
        bool model;
        const char* says;
    };
    // In the last case the first type is a good one: a single type without a record is enough to
    // refuse the whole camera.
    for (const Case& c : {Case{"no model", {PetTaskType::EnemyCameraIdle}, false, "has no camera model"},
                          Case{"no tasks", {}, true, "is given no tasks"},
                          Case{"a type it has no record of", {PetTaskType::EnemyCameraIdle, PetTaskType::DogSua},
                               true, "has no task record of type 3"}}) {
        TearDown();
        SetUp();
        game::EnemyCamera& camera = SecurityCamera(glm::vec3(0.f, 0.f, -4.f), 0.f);
        // Taken away before Init, which is where the model is looked for.
        if (!c.model) camera.petSkin = {};
        camera.Init(c.tasks, false);
        EXPECT_FALSE(camera.IsInit) << c.name;
        EXPECT_FALSE(camera.gameObject().activeSelf()) << c.name;
        EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, std::string("Security camera 'Camera' ") + c.says)) << c.name;
        // Play is called even though Init refused the camera, to show that starting it afterwards
        // does not bring it to life.
        Play({&camera});
        Seconds(1.f);
        EXPECT_TRUE(alarmed->alarms.empty()) << c.name;
    }
}

}  // namespace

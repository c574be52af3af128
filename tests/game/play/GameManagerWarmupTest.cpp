/*
 * Steps the warm-up frame by frame against doubles that record calls and times, then compares the
 * records with the clock. The warm-up fixture creates its doubles and end listener, calls
 * SetupLevel, runs one frame and takes the start time from which the tests count. The later tests
 * look at which characters' machines run once the warm-up ends, and they get there by calling
 * OnSkipAnim on the manager instead of waiting six seconds. Those tests call Setup themselves with
 * the characters they need, on the fixture's manager or on a new one per table row.
 */
#include <gtest/gtest.h>

#include "game/data/UserData.h"
#include "game/play/GameEventsSystem.h"
#include "tests/game/play/GameManagerFixture.h"

using State = game::GameManager::GameState;

class GameManagerWarmupTest : public GameManagerFixture {
protected:
    // The doubles and the listener are in the world before SetupLevel, so calls made during setup
    // or the first frame are recorded too. startedAt is read after that frame, which makes it the
    // zero point for the offsets in the tests.
    void SetUp() override {
        GameManagerFixture::SetUp();
        camera = &world().CreateGameObject("camera").AddComponent<RecordingCamera>();
        scene = &world().CreateGameObject("scene").AddComponent<RecordingGameScene>();
        // The event belongs to the class, not to a world, and the lambda holds this, so the
        // listener must be removed before this fixture object goes away.
        game::GameEventsSystem::OnEndWarmup.AddListener(std::function<void()>([this] { endTimes.push_back(eng::Time::time()); }));
        SetupLevel();
        Step(1, kFrame);
        startedAt = eng::Time::time();
    }

    RecordingCamera* camera = nullptr;
    RecordingGameScene* scene = nullptr;
    std::vector<float> endTimes;
    float startedAt = 0.f;
};

TEST_F(GameManagerWarmupTest, TheWarmupShowsEnemyAndPlayerForSixSecondsOfGameTime) {
    // The first frame has already told the scene once, with false, before the test steps any
    // further.
    EXPECT_EQ(scene->shown, (std::vector<bool>{false}));
    StepSeconds(5.75f);
    EXPECT_EQ(gm->state(), State::WarmUp);
    EXPECT_TRUE(endTimes.empty());
    // 5.75 + 0.25 = 6 seconds: the state is checked a quarter second before the end and right at
    // it.
    StepSeconds(0.25f);
    EXPECT_EQ(gm->state(), State::Playing);
    EXPECT_EQ(endTimes, (std::vector<float>{startedAt + 6.f}));
    EXPECT_EQ(camera->calls, (std::vector<std::string>{"zoom enemy", "zoom player", "zoom out"}));
    // The zooms come 1.5 seconds apart, and the last one at 4.5 leaves another 1.5 until the end
    // at 6. The floats are compared exactly, so the frame steps have to add up to these offsets
    // without rounding error.
    EXPECT_EQ(camera->times, (std::vector<float>{startedAt + 1.5f, startedAt + 3.f, startedAt + 4.5f}));
    EXPECT_EQ(enemy->runs, 1);
    // Running well past the end shows that the warm-up is neither raised again nor starts the
    // enemy a second time.
    StepSeconds(10.f);
    EXPECT_EQ(endTimes.size(), 1u);
    EXPECT_EQ(enemy->runs, 1);
}

TEST_F(GameManagerWarmupTest, TheWarmupHaltsWhilePaused) {
    StepSeconds(2.f);
    gm->PauseGame();
    ASSERT_EQ(gm->state(), State::Paused);
    // One zoom, the one at 1.5 seconds, happened before the pause at 2. If the sequence kept
    // counting during these frames, the second zoom would follow at 3.
    Step(200, kFrame);
    EXPECT_EQ(camera->calls.size(), 1u);
    EXPECT_TRUE(endTimes.empty());
    // Skipping while paused does nothing either.
    game::GameEventsSystem::OnSkipAnim.Invoke();
    EXPECT_EQ(gm->state(), State::Paused);

    gm->UnpauseGame();
    EXPECT_EQ(gm->state(), State::WarmUp);
    // 2 seconds before the pause plus 3.75 after it make 5.75, still short of 6; the next quarter
    // second completes it.
    StepSeconds(3.75f);
    EXPECT_EQ(gm->state(), State::WarmUp);
    StepSeconds(0.25f);
    EXPECT_EQ(gm->state(), State::Playing);
    // The 200 paused frames leave no trace in the end time, so the clock the listener reads has to
    // stand still during a pause as well.
    EXPECT_EQ(endTimes, (std::vector<float>{startedAt + 6.f}));
}

TEST_F(GameManagerWarmupTest, SkipEndsTheWarmupAtOnceAndOnlyOnce) {
    StepSeconds(2.f);
    game::GameEventsSystem::OnSkipAnim.Invoke();
    EXPECT_EQ(gm->state(), State::Playing);
    EXPECT_EQ(endTimes, (std::vector<float>{startedAt + 2.f}));
    EXPECT_EQ(enemy->runs, 1);

    // 2 + 8 = 10 seconds is past the zooms due at 3 and 4.5 and the normal end at 6. A sequence
    // that survived the skip would show up as extra camera calls or a second end.
    StepSeconds(8.f);
    game::GameEventsSystem::OnSkipAnim.Invoke();
    EXPECT_EQ(endTimes.size(), 1u);
    EXPECT_EQ(enemy->runs, 1);
    EXPECT_EQ(camera->calls, (std::vector<std::string>{"zoom enemy"}));
}

TEST_F(GameManagerWarmupTest, TargetsAreSortedNearestFirstWithTiesInListOrder) {
    // Measured from the player at the origin, the toilet is 2 away and the chair 5. The cake
    // counts as 2 through its anchor, so it ties with the toilet and comes after it by list order:
    // toilet, cake, chair. Measured from its own position it would tie with the chair at 5 and
    // land last.
    player->transform().SetPosition(glm::vec3(0.f));
    targets[0]->transform().SetPosition(glm::vec3(5, 0, 0));   // chair
    targets[1]->transform().SetPosition(glm::vec3(0, 0, 2));   // toilet
    targets[2]->transform().SetPosition(glm::vec3(-5, 0, 0));  // cake, as far as the chair
    eng::GameObject& anchor = world().CreateGameObject("anchor");
    anchor.transform().SetPosition(glm::vec3(0, 0, -2));  // as near as the toilet
    targets[2]->Tf = eng::Ref<eng::Transform>(anchor.transform());  // the anchor counts, not the object
    StepSeconds(1.5f);
    ASSERT_EQ(gm->PrankObjects.size(), 3u);
    EXPECT_EQ(gm->PrankObjects[0], targets[1]);
    EXPECT_EQ(gm->PrankObjects[1], targets[2]);
    EXPECT_EQ(gm->PrankObjects[2], targets[0]);
}

class GameManagerMachinesTest : public GameManagerFixture {};

TEST_F(GameManagerMachinesTest, TheEndOfTheWarmupStartsTheCharactersThatTakePart) {
    // The flags describe what the row sets up and the counts how often each machine must run.
    // After the first row, each one changes a single flag, so a wrong count points to that
    // condition.
    struct Case {
        const char* name;
        bool dogActive;
        bool petOwned;
        bool withUserData;
        bool cameraInit;
        int dogRuns, petRuns, cameraRuns;
    };
    const Case cases[] = {
        {"everyone", true, true, true, true, 1, 1, 1},
        {"inactive dog", false, true, true, true, 0, 1, 1},
        {"pet skin not owned", true, false, true, true, 1, 0, 1},
        {"no player data", true, true, false, true, 1, 0, 1},
        {"camera not switched on", true, true, true, false, 1, 1, 0},
    };
    for (const Case& c : cases) {
        auto& dog = world().CreateGameObject("dog").AddComponent<RecordingDog>();
        dog.gameObject().SetActive(c.dogActive);
        auto& pet = world().CreateGameObject("pet").AddComponent<RecordingPet>();
        // Coin serves as the skin id. The row gives that same id a count of 1 or 0 below, so
        // whether the pet runs depends on the item count; without player data it counts as not
        // owned.
        pet.skinID = game::ItemID::Coin;
        auto& cam = world().CreateGameObject("security").AddComponent<RecordingSecurityCamera>();
        cam.IsInit = c.cameraInit;
        eng::GameObject* dataObject = nullptr;
        if (c.withUserData) {
            dataObject = &world().CreateGameObject("user data");
            auto& items = dataObject->AddComponent<game::ItemManager>();
            items.SetItem(game::ItemID::Coin, c.petOwned ? 1 : 0);
            dataObject->AddComponent<game::UserData>().itemManager = eng::Ref<game::ItemManager>(items);
        }
        auto& manager = world().CreateGameObject("manager").AddComponent<game::GameManager>();
        manager.Setup(targets, enemy, player, &dog, &pet, {eng::Ref<game::EnemyCamera>(cam)});
        // Setup initialises the pet in each row, even where it will not run later.
        EXPECT_EQ(pet.inits, 1) << c.name;
        Step(1, kFrame);
        manager.OnSkipAnim();
        EXPECT_EQ(dog.runs, c.dogRuns) << c.name;
        EXPECT_EQ(pet.runs, c.petRuns) << c.name;
        EXPECT_EQ(cam.runs, c.cameraRuns) << c.name;

        // The rows share one world, so the objects of this row are destroyed, the class-wide
        // events emptied and one frame run before the next row builds its own manager.
        for (eng::GameObject* go : {&dog.gameObject(), &pet.gameObject(), &cam.gameObject(), &manager.gameObject()})
            eng::Destroy(*go);
        if (dataObject) eng::Destroy(*dataObject);
        game::GameEventsSystem::RemoveAllListenersOfAllEvents();
        Step(1, kFrame);
    }
}

namespace {

// Replaces Run with a counter, so no task is started and a count of 1 means exactly one start.
class CountingMachine : public game::BaseStateMachine {
public:
    void Run() override { ++runs; }
    int runs = 0;
};

}  // namespace

TEST_F(GameManagerMachinesTest, TheCharactersRunTheirOwnTaskMachines) {
    auto& realEnemy = world().CreateGameObject("real enemy").AddComponent<game::EnemyController>();
    auto& machine = realEnemy.gameObject().AddComponent<CountingMachine>();
    realEnemy.stateMachine = eng::Ref<game::BaseStateMachine>(machine);
    auto& camera = world().CreateGameObject("security").AddComponent<game::EnemyCamera>();
    auto& cameraMachine = camera.gameObject().AddComponent<CountingMachine>();
    camera.stateMachine = eng::Ref<game::BaseStateMachine>(cameraMachine);
    camera.IsInit = true;
    // With this dog lacking a machine and the pet passed as null, the end of the warm-up has to
    // get past both and still start the enemy and the camera.
    auto& dog = world().CreateGameObject("dog").AddComponent<game::EnemyPetController>();  // no machine set

    gm->Setup(targets, &realEnemy, player, &dog, nullptr, {eng::Ref<game::EnemyCamera>(camera)});
    Step(1, kFrame);
    // Setup and a frame must not start anything; the run comes with the end of the warm-up.
    EXPECT_EQ(machine.runs, 0);
    gm->OnSkipAnim();
    EXPECT_EQ(machine.runs, 1);
    EXPECT_EQ(cameraMachine.runs, 1);
}

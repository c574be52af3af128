/*
 * Drives an enemy through a small baked room and checks the order in which his tasks, trap
 * reactions, rage searches and catches are announced. The fixture's listeners append one string
 * per hub event to a shared trace, and the tests read it back by count, first index or whole-list
 * comparison. A test places its items, walls and player first and then calls Start, which bakes
 * the navigation mesh from the walls present at that moment before it starts the task machine.
 * After that, time moves only through Step and StepUntil, so a test can change the player or the
 * score between two frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/enemies/EnemyController.h"
#include "game/play/CameraManager.h"
#include "game/play/GameEventsSystem.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace {

using game::EnemyController;
using game::EnemyTaskType;
using game::ItemID;
using S = game::PrankObjectiveState;
using Hub = game::GameEventsSystem;

// Records the hub's enemy events in the order they are raised.
class EnemyControllerTest : public EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        // An entry holds the task type and the numeric item id, so a go-to for BanAn is traced as
        // "task EnemyGoTo 2000". The expected lists below depend on this exact format.
        Hub::OnEnemyTaskChange.AddListener([this](game::EnemyTask* t) {
            trace.push_back(std::string("task ") + std::string(game::EnumUtil::Name(t->TaskType)) + " " +
                            std::to_string(static_cast<long long>(t->itemID)));
        });
        Hub::OnEnemySurprise.AddListener([this](EnemyController*, game::PrankObjective*) { trace.push_back("surprise"); });
        Hub::OnEnemyStartFix.AddListener([this](EnemyController*, game::Item*) { trace.push_back("fix"); });
        Hub::OnPlayerScore.AddListener([this](game::PrankObjective*) { trace.push_back("score"); });
        Hub::OnPlayerHasBeenCaught.AddListener([this](EnemyController*, game::PlayerController*) { trace.push_back("caught"); });
        Hub::OnPlayerBeaten.AddListener([this]() { trace.push_back("beaten"); });
        Hub::OnEnemyStartSeek.AddListener([this](EnemyController*) { trace.push_back("seek"); });
        Hub::OnEnemyDoneSeek.AddListener([this]() { trace.push_back("seek done"); });
    }
    [[nodiscard]] int Count(const std::string& entry) const {
        return static_cast<int>(std::count(trace.begin(), trace.end(), entry));
    }
    [[nodiscard]] bool Has(const std::string& entry) const { return Count(entry) > 0; }
    // A chair with its touch trap laid, the level's only prank.
    game::PrankObjective& LaidChair() {
        game::PrankObjective& chair = Target("GheTua", {3.f, 0.f, 3.f});
        chair.Setup();
        chair.SetState(S::Ready);
        // The list is replaced, not extended, so the chair is the one prank the manager knows of.
        gm->PrankObjects = {eng::Ref<game::PrankObjective>(&chair)};
        return chair;
    }
    // Index of the first entry, or -1.
    [[nodiscard]] int At(const std::string& entry) const {
        // A missing entry gives -1, which sorts below every real index, so an order check means
        // something only where the presence of both entries is known.
        const auto it = std::find(trace.begin(), trace.end(), entry);
        return it == trace.end() ? -1 : static_cast<int>(it - trace.begin());
    }

    std::vector<std::string> trace;
};

TEST_F(EnemyControllerTest, TheScheduleRunsInOrderAndLoops) {
    EnemyController& enemy = Enemy({-4.f, 0.f, -4.f});
    game::Item& a = Spot("A", {3.f, 0.f, -3.f}, ItemID::BanAn);
    game::Item& b = Spot("B", {3.f, 0.f, 3.f}, ItemID::BonTam);
    game::Item& c = Spot("C", {-3.f, 0.f, 3.f}, ItemID::Giuong);
    for (game::Item* item : {&a, &b, &c}) item->enemyTasks = {GoTo(*item)};
    Start(enemy, EnemyController::ScheduleOf({&a, &b, &c}));
    // Five entries are one full round of three plus two more: the fourth, 2000 again, shows the
    // loop and the fifth shows that the order holds on the second round. The limit of 1500 frames
    // at 1/50 s allows 30 simulated seconds.
    ASSERT_TRUE(StepUntil([&] { return trace.size() >= 5; }));
    const std::vector<std::string> expected{"task EnemyGoTo 2000", "task EnemyGoTo 2003", "task EnemyGoTo 2004",
                                            "task EnemyGoTo 2000", "task EnemyGoTo 2003"};
    EXPECT_EQ(std::vector<std::string>(trace.begin(), trace.begin() + 5), expected);
    EXPECT_EQ(enemy.State, EnemyController::EnemyState::DoingTask);
}

// Each bad entry is skipped with a line naming it; the schedule goes on to the good one.
TEST_F(EnemyControllerTest, BadTasksAreSkippedWithAWarningAndTheScheduleGoesOn) {
    EnemyController& enemy = Enemy({-4.f, 0.f, -4.f});
    game::Item& good = Spot("Good", {3.f, 0.f, 3.f}, ItemID::BonTam);
    game::Item& boxedIn = Spot("BoxedIn", {0.f, 0.f, 4.5f}, ItemID::Giuong);
    game::Item& empty = Spot("Empty", {0.f, 0.f, 0.f}, ItemID::BanAn);
    // A closed box of walls round the boxed-in item: the mesh inside is cut off from the rest.
    Wall({0.f, 1.f, 3.4f}, {2.4f, 2.f, 0.2f});
    // The side walls run from z 3.4 to 6.0 and overlap the ends of the front and back walls, so
    // the corners leave no gap. About 2 m by 2.3 m of floor remains inside, wider than the agent's
    // 0.6 m, so there is mesh under the item but no path to it.
    Wall({-1.1f, 1.f, 4.7f}, {0.2f, 2.f, 2.6f});
    Wall({1.1f, 1.f, 4.7f}, {0.2f, 2.f, 2.6f});
    Wall({0.f, 1.f, 5.9f}, {2.4f, 2.f, 0.2f});
    auto missing = GoTo(good);
    missing->TargetObjective = {};
    missing->itemID = ItemID::None;
    good.enemyTasks = {GoTo(good)};
    boxedIn.enemyTasks = {GoTo(boxedIn)};
    EnemyController::TaskList schedule = EnemyController::ScheduleOf({&empty, &boxedIn, &good});
    // Placed first, the entry without a target is what the machine meets before anything else, so
    // a schedule that stopped on a bad entry would never reach the good one.
    schedule.insert(schedule.begin(), missing);
    Start(enemy, schedule);
    // No frame has been stepped yet, so this warning has to come from building or starting the
    // schedule; the other two are looked for after the enemy has run.
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "Routine item 'Empty' has no enemy tasks"));
    // The second start of the good go-to means the first trip has ended and the bad entries were
    // passed over again on the way round. He has therefore just arrived, which is what the
    // distance check below relies on.
    ASSERT_TRUE(StepUntil([&] { return Count("task EnemyGoTo 2003") >= 2; }));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "'none' (item 0): its item is not in the level"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "'BoxedIn' (item 2004): the navigation mesh does not lead there"));
    // His position is kept at body height while the item lies on the floor, so 0.9 m is taken off
    // before measuring.
    EXPECT_LT(glm::distance(enemy.GetPos() - glm::vec3(0.f, kBodyHeight, 0.f), good.GetPos()), 0.5f)
        << "he reached the good item";
}

TEST_F(EnemyControllerTest, ATouchTrapSpringsOnArrivalScoresOnceAndIsRepaired) {
    EnemyController& enemy = Enemy({-4.f, 0.f, -4.f});
    game::PrankObjective& chair = LaidChair();
    game::Item& other = Spot("Other", {-3.f, 0.f, 3.f}, ItemID::Giuong);
    // Read after the chair is laid and before play starts, so the difference at the end is what
    // the trap alone earned.
    const int setUpScore = gm->userScore;
    Start(enemy, {GoTo(chair), GoTo(other)});
    ASSERT_TRUE(StepUntil([&] { return Has("task EnemyGoTo 2004"); }));
    const std::vector<std::string> expected{"task EnemyGoTo 2001", "task EnemyTriggerPrank 2001", "surprise", "fix",
                                            "score", "task EnemyGoTo 2004"};
    // Comparing the whole trace also rules out a second score, a search or a catch, which separate
    // presence checks would let through.
    EXPECT_EQ(trace, expected);
    EXPECT_EQ(chair.State(), S::None) << "repaired";
    EXPECT_EQ(gm->userScore - setUpScore, chair.PrankPoint);
}

// His angry look after a trap is for the player: the camera the house is seen through, even when
// another one (the HUD's overlay) is tagged as the main camera.
TEST_F(EnemyControllerTest, AfterATrapHeTurnsToTheGameplayCameraNotTheMainOne) {
    EnemyController& enemy = Enemy({-4.f, 0.f, -4.f});
    game::PrankObjective& chair = LaidChair();
    eng::Camera* gameplay = nullptr;
    {
        eng::World::BuildScope scope(world());
        gameplay = &world().CreateGameObject("gameplay camera").AddComponent<eng::Camera>();
        // Seen from the chair at (3, 3), this camera lies towards -z and the overlay towards +x.
        // The two directions are at right angles, so a turn to the wrong camera gives a dot
        // product near 0.
        gameplay->transform().SetPosition({3.f, 8.f, -10.f});
        eng::GameObject& overlay = world().CreateGameObject("overlay camera");
        overlay.SetTag("MainCamera");
        overlay.AddComponent<eng::Camera>().transform().SetPosition({20.f, 8.f, 3.f});
        world().CreateGameObject("camera manager").AddComponent<game::CameraManager>().gameplayCamera = gameplay;
    }
    // Zero marks that the event has not come yet; a forward vector has length 1, so the wait below
    // cannot mistake a real facing for it.
    glm::vec3 facing{0.f};
    Hub::OnEnemyAngryAfterTrigger.AddListener(
        [&](EnemyController* e, game::PrankObjective*) { facing = e->transform().forward(); });
    Start(enemy, {GoTo(chair)});
    ASSERT_TRUE(StepUntil([&] { return facing != glm::vec3(0.f); }));
    const glm::vec3 toCamera = gameplay->transform().position() - enemy.transform().position();
    // Height is dropped because the camera hangs 8 m up while he turns on the floor. A dot product
    // above 0.95 allows about 18 degrees of error.
    EXPECT_GT(glm::dot(glm::normalize(glm::vec2(facing.x, facing.z)), glm::normalize(glm::vec2(toCamera.x, toCamera.z))),
              0.95f)
        << "facing " << facing.x << "," << facing.z;
}

TEST_F(EnemyControllerTest, ASeenTrapSpringsBySightButNotThroughAWall) {
    for (const bool wall : {false, true}) {
        SCOPED_TRACE(wall ? "wall between" : "clear view");
        // Both passes share one fixture, so a surprise left over from the clear view would end the
        // walled pass at once.
        trace.clear();
        EnemyController& enemy = Enemy({0.f, 0.f, -4.f});
        game::PrankObjective& tree = Target("CayThong", {0.f, 0.f, 0.f});
        tree.Setup();
        tree.SetState(S::Ready);
        gm->PrankObjects = {eng::Ref<game::PrankObjective>(&tree)};
        // The wall spans x -1.5 to 1.5, halfway between his start and the tree, and so blocks the
        // line until he passes x = -3. From there on the line is clear, but he is walking towards
        // -x with the tree behind him.
        eng::GameObject* blocker = wall ? &Wall({0.f, 1.f, -2.f}, {3.f, 2.f, 0.2f}) : nullptr;
        // His walk goes along the far wall, facing the tree's side of the room at the start only.
        game::Item& post = Spot("Post", {-5.f, 0.f, -4.f}, ItemID::Giuong);
        Start(enemy, {GoTo(post)});
        // The result is ignored on purpose: with the wall in place the wait is expected to run out
        // after 150 frames, or 3 s.
        StepUntil([&] { return Has("surprise"); }, 150);
        EXPECT_EQ(Has("task EnemyTriggerPrank 2005"), !wall);
        if (!wall) {
            ASSERT_TRUE(StepUntil([&] { return Has("score"); }));
            EXPECT_NE(tree.State(), S::Ready);
        } else {
            EXPECT_EQ(tree.State(), S::Ready);
        }
        // The tree, the enemy and the wall must be gone before the next pass builds its own, and
        // the step gives the world a frame between the two.
        world().Destroy(tree.gameObject());
        world().Destroy(enemy.gameObject());
        if (blocker) world().Destroy(*blocker);
        Step();
    }
}

TEST_F(EnemyControllerTest, AngerReachingFortyStartsExactlyOneRageSearch) {
    EnemyController& enemy = Enemy({-4.f, 0.f, -4.f});
    game::Item& a = Spot("A", {4.f, 0.f, -4.f}, ItemID::BanAn);
    auto seek = std::make_shared<game::SeekPlayerTask>();
    game::Item& p0 = Spot("P0", {4.f, 0.f, 4.f}, ItemID::None);
    game::Item& p1 = Spot("P1", {-4.f, 0.f, 4.f}, ItemID::None);
    seek->paths = {eng::Ref<eng::Transform>(&p0.transform()), eng::Ref<eng::Transform>(&p1.transform())};
    enemy.seekPlayerTask = seek;
    Start(enemy, {GoTo(a)});
    // A few frames let the go-to begin, so the rage interrupts a task under way and not an idle
    // enemy.
    Step(3, 0.02f);
    gm->SetAngryScore(30);
    // From 30 the first five points make 35, short of the limit, and the next five make 40, which
    // triggers the rage.
    EXPECT_FALSE(gm->AddAngryScore(5));
    EXPECT_TRUE(gm->AddAngryScore(5)) << "40 reached";
    Step(2, 0.02f);
    EXPECT_TRUE(gm->AddAngryScore(5)) << "still raging: the manager asks again";
    EXPECT_EQ(enemy.currentAngry, EnemyController::AngryType::Rage);
    // The schedule has a single entry and the rage came within the first frames of an 8 m walk, so
    // a second start of that go-to means the search is over and the schedule has resumed.
    ASSERT_TRUE(StepUntil([&] { return Count("task EnemyGoTo 2000") >= 2; }));
    EXPECT_EQ(Count("seek"), 1);
    EXPECT_EQ(Count("seek done"), 1);
    // The counts above show that both entries exist, so neither index is the -1 of a missing one.
    EXPECT_LT(At("seek"), At("seek done"));
    EXPECT_EQ(enemy.currentAngry, EnemyController::AngryType::None) << "calmed by the next go-to";
    EXPECT_FLOAT_EQ(seek->duration, 10.f) << "the request made while raging changed nothing";
}

TEST_F(EnemyControllerTest, TheCatchPreemptsATrapReactionWhichStillSettlesTheTarget) {
    EnemyController& enemy = Enemy({0.f, 0.f, -4.f});
    game::PrankObjective& chair = Target("GheTua", {0.f, 0.f, -2.f});
    chair.Setup();
    chair.SetState(S::Ready);
    gm->PrankObjects = {eng::Ref<game::PrankObjective>(&chair)};
    game::PlayerController& player = SeenPlayer({0.f, 0.f, 0.5f});
    // The player stands 2.5 m behind the chair on the enemy's line of walk. Unhidden, he could be
    // caught before the trap springs, so he is revealed only once the surprise has been raised.
    player.IsHideInvis = true;
    Start(enemy, {GoTo(chair)});
    ASSERT_TRUE(StepUntil([&] { return Has("surprise"); }));
    player.IsHideInvis = false;
    ASSERT_TRUE(StepUntil([&] { return Has("beaten"); })) << ::testing::PrintToString(trace);
    const int caught = At("caught");
    // Every order check below compares with this index, so the catch must be known to have
    // happened first.
    ASSERT_GE(caught, 0);
    EXPECT_LT(At("surprise"), caught);
    EXPECT_LT(At("fix"), caught) << "the cut-short reaction announced the fix";
    EXPECT_LT(At("score"), caught) << "and scored";
    EXPECT_EQ(Count("score"), 1);
    EXPECT_EQ(chair.State(), S::None);
    EXPECT_EQ(enemy.State, EnemyController::EnemyState::CatchedPlayer);
    EXPECT_LT(At("caught"), At("beaten"));
}

TEST_F(EnemyControllerTest, AHidingPlayerIsNeverCaughtAndIsCaughtAsSoonAsHeLeaves) {
    EnemyController& enemy = Enemy({0.f, 0.f, -4.f});
    game::Item& far = Spot("Far", {0.f, 0.f, 5.f}, ItemID::BanAn);
    // In range and well inside the angle for the whole of the hidden stretch.
    game::PlayerController& player = SeenPlayer({1.f, 0.f, 0.f});
    player.IsHideInvis = true;
    Start(enemy, {GoTo(far)});
    // The wait stops early if a catch happens, and otherwise runs its 40 frames, or 0.8 s. He
    // starts about 4.1 m from the player and 14 degrees off his heading, so hiding is what
    // prevents the catch.
    StepUntil([&] { return Has("caught"); }, 40);
    EXPECT_FALSE(Has("caught"));
    player.IsHideInvis = false;
    Step(1, 0.02f);
    // The event comes some frames after the decision, so the pending trigger task is examined to
    // prove that one frame was enough to request the catch.
    const auto* requested = dynamic_cast<const game::EnemyTask*>(enemy.stateMachine->curTriggerTask.get());
    ASSERT_NE(requested, nullptr) << "the catch is taken in the frame he is seen";
    EXPECT_EQ(requested->TaskType, EnemyTaskType::EnemyCatchedPlayer);
    // Each change of the machine's state lands on the next frame: pre-empt, then start.
    Step(2, 0.02f);
    EXPECT_TRUE(Has("caught")) << ::testing::PrintToString(trace);
}

}  // namespace

/*
 * Plays a guard dog frame by frame and checks which tasks it starts, when it starts them, and what
 * they do to the player and to the enemy it alarms. A test calls Init with a schedule and its
 * paths, attaches a Trace to the dog's task machine, starts play, and then samples positions,
 * speeds and the player's freedom to move after each frame. Timing is judged from the recorded
 * start times, with a few frames of tolerance. Where a cat takes part, the manager is set up with
 * it directly and its sightings are fed in by hand.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/enemies/DogCanPlayerTaskCoroutine.h"
#include "game/level/CoverObject.h"
#include "game/play/GameEventsSystem.h"
#include "game/player/CatController.h"
#include "tests/game/enemies/GuardFixture.h"

namespace {

using game::AnimationClipName;
using A = AnimationClipName;

class EnemyPetControllerTest : public GuardFixture {
protected:
    // Init takes transforms, not points, so each point becomes a marker object in the world, in
    // the order given. An empty list gives an empty path, which is how a test says that the dog
    // has none.
    std::vector<eng::Ref<eng::Transform>> Path(const std::vector<glm::vec3>& points) {
        std::vector<eng::Ref<eng::Transform>> out;
        for (const glm::vec3& p : points) {
            auto& marker = world().CreateGameObject("Path point");
            marker.transform().SetPosition(p);
            out.emplace_back(&marker.transform());
        }
        return out;
    }
    // The clip of each task the dog starts, with its start time.
    struct Trace {
        std::vector<A> clips;
        std::vector<float> times;
        // The two lists grow together, so one index names the same start in both. With clips Walk,
        // Sleep, Walk at 0, 5 and 11 s, asking for Walk gives 0 and 11; a clip that never started
        // gives an empty list, so the size doubles as a count of starts.
        [[nodiscard]] std::vector<float> StartsOf(A clip) const {
            std::vector<float> out;
            for (size_t i = 0; i < clips.size(); ++i)
                if (clips[i] == clip) out.push_back(times[i]);
            return out;
        }
    };
    // The listener keeps a reference, so the trace must live for as long as the dog's machine can
    // start tasks. Attach it before play begins if the first task matters.
    void Record(Trace& trace) {
        (void)dog->stateMachine->OnTaskStart.AddListener([&trace](const game::BaseStateMachine::TaskPtr& t) {
            // The cast is to a reference, so a task that is not a PetTask throws here and is not
            // recorded under a wrong clip.
            trace.clips.push_back(dynamic_cast<game::PetTask&>(*t).animationName);
            trace.times.push_back(eng::Time::time());
        });
    }
    [[nodiscard]] A Current() const {
        // Casting a null pointer gives null, so a machine between tasks reports Empty.
        const auto* t = dynamic_cast<const game::PetTask*>(dog->stateMachine->curTask.get());
        return t ? t->animationName : A::Empty;
    }
    // The points lie 4 m and 2 m apart, so the 0.35 m radius used below can match only one of them
    // at a time.
    const std::vector<glm::vec3> walk{{6.f, 0.f, -6.f}, {6.f, 0.f, -2.f}, {8.f, 0.f, -2.f}};
};

TEST_F(EnemyPetControllerTest, WalksItsPathThenSleepsWithItsSoundsAndCyclesItsSchedule) {
    player->transform().SetPosition(glm::vec3(-8.f, 0.f, 8.f));  // far out of sight
    dog->transform().SetPosition(glm::vec3(8.f, 0.f, -8.f));
    dog->Init({A::Walk, A::Sleep}, Path(walk), {}, false);
    ASSERT_TRUE(dog->IsInitialised());
    EXPECT_EQ(dog->GetTask(A::Walk)->paths, walk) << "walking records take the walk path";
    EXPECT_EQ(dog->WalkPoints(), walk);
    Trace trace;
    Record(trace);
    Play({});
    std::vector<size_t> reached;
    float walkSpeed = 0.f;
    for (int i = 0; i < static_cast<int>(25.f / kFrame); ++i) {
        Frames(1);
        // Sampled only while the walk is the current task, so the speed of the sleep cannot
        // overwrite it.
        if (Current() == A::Walk) walkSpeed = dog->Agent->speed;
        // A point is noted when the dog comes within 0.35 m of it, but not again while it is still
        // the last one noted. Frames spent near points 0, 0, 1, 1, 2 therefore give 0, 1, 2.
        for (size_t p = 0; p < walk.size(); ++p)
            if (Flat(dog->GetPos(), walk[p]) < 0.35f && (reached.empty() || reached.back() != p)) reached.push_back(p);
    }
    ASSERT_GE(trace.clips.size(), 4u);
    EXPECT_EQ(trace.clips[0], A::Walk);
    EXPECT_EQ(trace.clips[1], A::Sleep);
    EXPECT_EQ(trace.clips[2], A::Walk) << "the schedule loops";
    ASSERT_GE(reached.size(), 3u);
    // The schedule loops within the 25 s and a later walk adds more points, so only the first
    // three are compared.
    EXPECT_EQ(std::vector<size_t>(reached.begin(), reached.begin() + 3), (std::vector<size_t>{0, 1, 2}));
    EXPECT_FLOAT_EQ(walkSpeed, dog->walkSpeed);
    // The third task starts when the sleep ends, so the gap between the two starts is the length
    // of the sleep.
    EXPECT_NEAR(trace.times[2] - trace.times[1], 6.f, 3 * kFrame) << "the authored 6 s sleep";
    EXPECT_GE(audio->Count("snore"), 1);
    EXPECT_TRUE(alarmed->alarms.empty());
}

// Seen in the open: a bark that sends the enemy to the player, a sniff; seen again once the bark
// has cooled down: a short bark, then the dog runs the player down and holds him still for 2 s.
TEST_F(EnemyPetControllerTest, BarksThenOnTheNextSightingRunsThePlayerDownAndHoldsHim) {
    dog->Init({A::Idle}, {}, {}, false);
    Trace trace;
    Record(trace);
    Play({});
    // An entry is added only when the flag changes, so one complete hold leaves three: free at the
    // start, held, free again. The gap between the last two is how long he was held.
    std::vector<std::pair<float, bool>> canMove{{eng::Time::time(), true}};
    // If the player is never held these stay NaN, and a comparison with NaN is false, so the
    // distance check fails and cannot pass by accident.
    glm::vec3 heldAt(NAN), dogAt(NAN);
    for (int i = 0; i < static_cast<int>(14.f / kFrame); ++i) {
        Frames(1);
        if (player->CanMove != canMove.back().second) canMove.emplace_back(eng::Time::time(), player->CanMove);
        if (!player->CanMove) heldAt = player->GetPos(), dogAt = dog->GetPos();
    }
    const std::vector<float> barks = trace.StartsOf(A::Sua);
    ASSERT_EQ(barks.size(), 2u);
    EXPECT_LE(barks[0] - trace.times[0], 4 * kFrame) << "at first sight";
    EXPECT_GE(barks[1] - barks[0], 6.f) << "the bark's own cool-down";
    // The cool-down may end just after a sighting, and the next one is up to 2 s away, so the
    // longest gap is 6 + 2 = 8 s plus two frames.
    EXPECT_LE(barks[1] - barks[0], 8.f + 2 * kFrame) << "sightings are taken every 2 s";
    ASSERT_EQ(trace.StartsOf(A::DanhHoi).size(), 1u);
    EXPECT_NEAR(trace.StartsOf(A::DanhHoi)[0] - barks[0], 2.f, 4 * kFrame) << "the sniff follows the bark";
    ASSERT_EQ(trace.StartsOf(A::DogCanPlayer).size(), 1u);
    EXPECT_NEAR(trace.StartsOf(A::DogCanPlayer)[0] - barks[1], 2.f, 4 * kFrame) << "the hold follows the bark";
    ASSERT_EQ(canMove.size(), 3u) << "held once, then let go";
    EXPECT_GT(canMove[1].first, trace.StartsOf(A::DogCanPlayer)[0]) << "held on reaching him";
    EXPECT_NEAR(canMove[2].first - canMove[1].first, 2.f, 2 * kFrame);
    EXPECT_LT(Flat(heldAt, dogAt), 0.05f) << "held at the dog's place";
    ASSERT_EQ(alarmed->alarms.size(), 2u);
    for (const auto& a : alarmed->alarms) {
        ASSERT_EQ(a.destinations.size(), 2u);
        EXPECT_EQ(a.destinations[0], &player->transform());
        EXPECT_EQ(a.destinations[1], &dog->transform());
        EXPECT_FLOAT_EQ(a.stay, 5.f);
    }
    EXPECT_EQ(alarmed->currentAngry, game::EnemyController::AngryType::Dog);
    EXPECT_EQ(audio->Count("dog_bark"), 4) << "two barks of two woofs each";
    EXPECT_EQ(audio->Count("dog_growl"), 1);
}

TEST_F(EnemyPetControllerTest, AHidingPlayerIsNotBarkedAtButABarkJustBeforeHeHidesThrowsHimOut) {
    auto& wardrobe = world().CreateGameObject("Wardrobe").AddComponent<game::CoverObject>();
    wardrobe.transform().SetPosition(glm::vec3(0.f, 0.f, 1.f));
    dog->Init({A::Idle}, {}, {}, false);
    Play({});
    wardrobe.HidePlayer(player);
    // Three seconds outlast the 2 s between sightings, so the dog has had a chance to look while
    // the player is hidden.
    Seconds(3.f);
    EXPECT_TRUE(alarmed->alarms.empty()) << "a hiding player is not seen";
    wardrobe.UnhidePlayer();
    dog->DoDetectedTarget(player);  // seen on this frame...
    wardrobe.HidePlayer(player);    // ...and hidden on the same one, before the bark starts
    Frames(3);
    ASSERT_EQ(Current(), A::Sua);
    EXPECT_FALSE(player->IsHiding());
    EXPECT_EQ(wardrobe.HiddenPlayer(), nullptr) << "the wardrobe is out of use";
    ASSERT_EQ(alarmed->alarms.size(), 1u);
    // The player stood at the origin and the wardrobe is 1 m away, so this check and the next tell
    // the place the enemy is sent to from the place the player is put.
    EXPECT_EQ(alarmed->alarms[0].positions[0], glm::vec3(0.f)) << "sent where the player stood then";
    EXPECT_EQ(player->GetPos(), wardrobe.GetPos()) << "put out in front of the wardrobe";
}

// However a hold ends, the player can move again on that very frame.
TEST_F(EnemyPetControllerTest, AHeldPlayerIsLetGoWhenTheHoldIsCutShort) {
    enum class End { Beaten, GameOver, Caught };
    for (const End end : {End::Beaten, End::GameOver, End::Caught}) {
        // Each ending needs a new level. The framework has already called SetUp before the first
        // pass, so tearing down first keeps the calls paired, and the dog, player and cat must be
        // fetched again afterwards.
        TearDown();
        SetUp();
        player->transform().SetPosition(glm::vec3(4.5f, 0.f, 0.f));
        gm->layerDogLoSPlayer = 0;  // the dog never sees him, so no bark cuts in
        auto& cat = Pet<game::CatController>(game::ItemID::Skin_Player_Cat, glm::vec3(-6.f, 0.f, 6.f), true);
        dog->Init({A::DogCanPlayer}, {}, {}, false);
        dog->GetTask(A::DogCanPlayer)->duration = 10.f;  // long enough for the cat to come
        gm->Setup({}, alarmed, player, dog, &cat, {});
        Frames(1);
        gm->OnSkipAnim();
        // The dog has to run to the player first, so the hold begins some frames after play does.
        for (int i = 0; i < 200 && player->CanMove; ++i) Frames(1);
        ASSERT_FALSE(player->CanMove) << "the dog has him";
        if (end == End::Beaten) {
            for (int i = 0; i < 400 && Current() != A::BeatenByCat; ++i) {
                cat.DoDetectedTarget(dog);
                Frames(1);
                // Until the beating starts the player must still be held, which shows that the cat
                // freed him and not the end of the hold. The frame on which it starts is left out,
                // since he is already free by then.
                if (Current() != A::BeatenByCat) {
                    EXPECT_FALSE(player->CanMove);
                }
            }
            ASSERT_EQ(Current(), A::BeatenByCat);
        } else if (end == End::GameOver) {
            game::GameEventsSystem::OnGameOver.Invoke(false);
        } else {
            game::GameEventsSystem::OnPlayerHasBeenCaught.Invoke(alarmed, player);
        }
        // No frame runs between the ending and this check, so a release that waited for the next
        // update would fail. The number printed is the ending: 0 beaten, 1 game over, 2 caught.
        EXPECT_TRUE(player->CanMove) << static_cast<int>(end);
    }
}

// The cat beats the dog, which whimpers, then runs off crying along its walk path at full speed.
TEST_F(EnemyPetControllerTest, TheCatBeatsTheDogWhichRunsOffCryingAlongItsWalkPath) {
    player->transform().SetPosition(glm::vec3(-8.f, 0.f, 8.f));
    dog->Init({A::Idle}, Path(walk), {}, false);
    auto& cat = Pet<game::CatController>(game::ItemID::Skin_Player_Cat, glm::vec3(0.f, 0.f, 0.f), true);
    gm->Setup({}, alarmed, player, dog, &cat, {});
    Frames(1);
    gm->OnSkipAnim();
    Trace trace;
    Record(trace);
    std::vector<size_t> reached;
    float cryingSpeed = 0.f;
    for (int i = 0; i < static_cast<int>(12.f / kFrame); ++i) {
        // The sighting is repeated until the beating has started and then stops, so a second
        // beating cannot come from here and the count of one below holds.
        if (trace.StartsOf(A::BeatenByCat).empty()) cat.DoDetectedTarget(dog);
        Frames(1);
        // Speed and path points are taken only while the dog runs off crying, so movement before
        // that does not count.
        if (Current() != A::CryRun) continue;
        cryingSpeed = dog->Agent->speed;
        for (size_t p = 0; p < walk.size(); ++p)
            if (Flat(dog->GetPos(), walk[p]) < 0.35f && (reached.empty() || reached.back() != p)) reached.push_back(p);
    }
    ASSERT_EQ(trace.StartsOf(A::BeatenByCat).size(), 1u);
    ASSERT_EQ(trace.StartsOf(A::CryRun).size(), 1u);
    EXPECT_GT(trace.StartsOf(A::CryRun)[0], trace.StartsOf(A::BeatenByCat)[0]);
    // The whole list is compared here, so the dog must pass each point once, in order, and not
    // start the path over.
    EXPECT_EQ(reached, (std::vector<size_t>{0, 1, 2}));
    EXPECT_FLOAT_EQ(cryingSpeed, dog->fastRunSpeed);
    EXPECT_GE(audio->Count("dog_whimper"), 2) << "beaten, then crying";
}

TEST_F(EnemyPetControllerTest, ADogThatCannotRunItsScheduleIsNamedAndLeftOff) {
    struct Case {
        const char* name;
        std::vector<A> states;
        std::vector<glm::vec3> walkPath;
        std::vector<glm::vec3> runPath;
        const char* says;  // empty: the dog runs
    };
    // Points are counted from 0: the first is one the walk path also uses, so the warning has to
    // name point 1, far out at x = 30.
    const std::vector<glm::vec3> offMesh{{6.f, 0.f, -6.f}, {30.f, 0.f, 0.f}};
    for (const Case& c : {
             Case{"a state with no record", {A::Idle, A::Win}, {}, {}, "has no task record for the state 'Win'"},
             Case{"a walk path of one point", {A::Walk}, {{6.f, 0.f, -6.f}}, {}, "has a walk path of 1 point(s)"},
             Case{"a run path off the mesh", {A::Idle, A::Run}, walk, offMesh, "has point 1 of its run path"},
             Case{"no run path to run", {A::Run}, walk, {}, "has a run path of 0 point(s)"},
             Case{"a sleeping dog needs no path", {A::Sleep, A::Idle}, {}, {}, ""},
         }) {
        TearDown();
        SetUp();
        dog->Init(c.states, Path(c.walkPath), Path(c.runPath), false);
        const bool runs = std::string(c.says).empty();
        // A dog that is refused must be both uninitialised and inactive; one that is accepted must
        // be neither.
        EXPECT_EQ(dog->IsInitialised(), runs) << c.name;
        EXPECT_EQ(dog->gameObject().activeSelf(), runs) << c.name;
        if (!runs) {
            EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, std::string("Guard dog 'Dog' ") + c.says)) << c.name;
        }
        // Play goes on for a second in every case, so a level whose dog was left off is also run
        // and not just set up.
        Play({});
        Seconds(1.f);
    }
}

}  // namespace

/*
 * Checks whom the cat attacks, how often, what an attack does to the dog's tasks and when the cat
 * counts as having arrived. The tests start a level with the cat, feed it sightings through
 * DoDetectedTarget or let it see for itself, and step frames. They then read the current task of
 * the cat's machine or a log of started tasks. Where the dog has to react, RunDog gives its
 * machine an idle to be pushed out of, since the beaten and crying tasks start on the dog's
 * machine, not the cat's.
 */
#include <gtest/gtest.h>

#include "game/player/CatController.h"
#include "game/player/PetAttackTaskCoroutine.h"
#include "game/player/PetFollowOtherTask.h"
#include "tests/game/player/PetFixture.h"

namespace {

using game::BaseStateMachine;
using game::ItemID;
using game::PetTask;

class PetAttackTest : public PetFixture {
protected:
    // The dog idles in one-second stays, as a guard dog between its own tasks.
    void RunDog() {
        auto idle = std::make_shared<PetTask>(game::AnimationClipName::Idle, game::PetTaskType::PetGoto,
                                              game::Task::TaskLoop::Loop, game::Task::TaskPriority::Normal,
                                              game::Speed::Walk, std::vector<glm::vec3>{});
        idle->duration = 1.f;
        idle->SetData(eng::Ref<game::BaseBotAnimation>(dog));
        // Kept so that a test can find the idle in the dog's log by pointer.
        dogIdle = idle;
        // The machine gets its task list before it is started.
        dog->stateMachine->Init({idle});
        dog->RunStateMachine();
    }
    BaseStateMachine::TaskPtr dogIdle;
};

TEST_F(PetAttackTest, TheCatIgnoresOtherPetsAndTheEnemy) {
    auto& cat = Pet<game::CatController>(ItemID::Skin_Player_Cat, glm::vec3(0.f, 0.f, -2.f), true);
    StartLevel(&cat);
    enemy->skinID = ItemID::Skin_BullDog_0;  // a bulldog skin does not make the enemy a dog
    // seen is what the cat is told it sees, null included; dogSkin is what the dog wears during
    // the row.
    struct Case {
        const char* name;
        game::BaseAnimation* seen;
        ItemID dogSkin;
    };
    for (const Case& c : {Case{"the enemy", enemy, ItemID::Skin_BullDog_0},
                          Case{"a dog of another breed", dog, ItemID::Skin_Player_Pig},
                          Case{"nothing", nullptr, ItemID::Skin_BullDog_0}}) {
        dog->skinID = c.dogSkin;
        // Ten sightings with a frame after each give an attack time to be set up and take over, so
        // an untouched cat is not just a matter of checking too early.
        for (int i = 0; i < 10; ++i) {
            cat.DoDetectedTarget(c.seen);
            Frames(1);
        }
        EXPECT_EQ(cat.AttackTask(), nullptr) << c.name;
        // The cast also gives null when no task is current, so this demands that the cat is really
        // following.
        EXPECT_NE(dynamic_cast<game::PetFollowOtherTask*>(cat.stateMachine->curTask.get()), nullptr) << c.name;
    }
}

TEST_F(PetAttackTest, TheCatAttacksTheBulldogAtMostOncePerTenSeconds) {
    // The dog is about 5.8 from the cat's start at (0, 0, -2), so the cat has to run to it before
    // it can strike.
    dog->transform().SetPosition(glm::vec3(3.f, 0.f, 3.f));
    RunDog();
    auto& cat = Pet<game::CatController>(ItemID::Skin_Player_Cat, glm::vec3(0.f, 0.f, -2.f), true);
    StartLevel(&cat);
    // The logs are attached after both machines have started, so the tasks begun before that are
    // not in them.
    StartLog catLog, dogLog;
    Listen(*cat.stateMachine, catLog);
    Listen(*dog->stateMachine, dogLog);

    // The cat keeps seeing the dog for 25 s.
    bool beatenWhileTheCatWasOnTheDog = true;
    for (int i = 0; i < static_cast<int>(25.f / kFrame); ++i) {
        cat.DoDetectedTarget(dog);
        // Comparing the log's size before and after the frame picks out tasks started in this very
        // frame, so the distance is measured when the beating begins. The &= keeps a single miss
        // from being hidden by later hits.
        const size_t before = dogLog.tasks.size();
        Frames(1);
        if (dogLog.tasks.size() > before && cat.AttackTask() && dogLog.tasks.back() == cat.AttackTask()->beatenTask)
            beatenWhileTheCatWasOnTheDog &= Flat(cat.GetPos(), dog->GetPos()) < 1.f;
    }
    const auto attack = cat.AttackTask();
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->target.Get(), dog);
    EXPECT_EQ(attack->bot.Get(), &cat);
    const std::vector<float> attacks = catLog.TimesOf(attack);
    ASSERT_EQ(attacks.size(), 3u);
    // The lower bound holds the cool-down; the upper one lets the next attack come less than four
    // frames late, so a cat that keeps seeing the dog must strike again promptly.
    for (size_t i = 1; i < attacks.size(); ++i) {
        EXPECT_GE(attacks[i] - attacks[i - 1], game::PetAttackTask::kCoolDown);
        EXPECT_LT(attacks[i] - attacks[i - 1], game::PetAttackTask::kCoolDown + 4 * kFrame);
    }

    // Each attack pushes the dog's idle aside with its beaten task, then sends it off crying.
    const auto& beaten = attack->beatenTask;
    // One beaten task object serves all three attacks, which is why its starts can be counted and
    // looked up by pointer below.
    ASSERT_NE(beaten, nullptr);
    const auto* beatenRecord = dynamic_cast<PetTask*>(beaten.get());
    ASSERT_NE(beatenRecord, nullptr);
    EXPECT_EQ(beatenRecord->animationName, game::AnimationClipName::BeatenByCat);
    EXPECT_EQ(beaten->priority, game::Task::TaskPriority::ForceDoneOther);
    EXPECT_EQ(beaten->bot.Get(), dog);
    ASSERT_EQ(attack->afterBeatenTasks.size(), 1u);
    const auto& crying = attack->afterBeatenTasks.front();
    EXPECT_EQ(dynamic_cast<PetTask*>(crying.get())->animationName, game::AnimationClipName::CryRun);
    EXPECT_EQ(dogLog.Count(beaten), 3);
    EXPECT_EQ(dogLog.Count(crying), 3);
    for (size_t i = 0; i + 1 < dogLog.tasks.size(); ++i)
        if (dogLog.tasks[i] == beaten) {
            // The loop stops one short of the end, because a beating in the last slot has no
            // successor to compare with.
            EXPECT_EQ(dogLog.tasks[i + 1], crying) << "crying follows the beating";
        }
    // With three attacks and three beatings, entry i of one belongs to entry i of the other; each
    // beating must start later than its attack, after the run to the dog.
    for (size_t i = 0; i < attacks.size(); ++i) EXPECT_GT(dogLog.TimesOf(beaten)[i], attacks[i]);
    EXPECT_TRUE(beatenWhileTheCatWasOnTheDog) << "the dog is beaten only once the cat has reached it";
    // Between attacks the cat goes back to following, and the dog back to its idle.
    EXPECT_NE(dynamic_cast<game::PetFollowOtherTask*>(cat.stateMachine->curTask.get()), nullptr);
    // More than three starts means that the idle keeps coming back and is not lost after a
    // beating.
    EXPECT_GT(dogLog.Count(dogIdle), 3);
}

// A trial cat that watched the dog for a long while before the player came: it joins him as any
// owned pet would, following, with no attack queued up from before.
TEST_F(PetAttackTest, ATrialCatDoesNotHoardAttacksWhileItWaits) {
    const glm::vec3 catPos(4.f, 0.f, 4.f);
    dog->transform().SetPosition(glm::vec3(4.f, 0.f, 6.f));
    RunDog();
    auto& cat = Pet<game::CatController>(ItemID::Skin_Player_Cat, catPos, false);
    player->transform().SetPosition(glm::vec3(-4.f, 0.f, -4.f));
    StartLevel(&cat);
    Frames(300);  // the dog stands in the cat's sight all along
    // The dog is moved away before the player arrives, so an attack seen after this point could
    // only stem from sightings made while the cat was waiting.
    dog->transform().SetPosition(glm::vec3(-9.f, 0.f, 9.f));  // out of the cat's sight from now on
    player->transform().SetPosition(catPos + glm::vec3(0.5f, 0.f, 0.f));
    Frames(2);
    ASSERT_TRUE(cat.IsUnlocked());
    // Checked on each frame, since a stored attack might take over a few frames late.
    for (int i = 0; i < 10; ++i) {
        Frames(1);
        EXPECT_NE(dynamic_cast<game::PetFollowOtherTask*>(cat.stateMachine->curTask.get()), nullptr) << "frame " << i;
    }
}

TEST_F(PetAttackTest, TheAttackArrivesWhenTheAgentsTouchOrTheAgentSaysSo) {
    auto& cat = Pet<game::CatController>(ItemID::Skin_Player_Cat, glm::vec3(0.f), true);
    // The radii add up to 0.25 + 0.5 = 0.75. A distance of 0.79 counts as reached and 0.81 does
    // not, so the margin on top lies between 0.04 and 0.06.
    cat.Agent->radius = 0.25f;
    dog->Agent->radius = 0.5f;
    struct Case {
        const char* name;
        glm::vec3 dogPos;
        bool agentArrived;
        bool reached;
    };
    for (const Case& c : {
             Case{"edges within the margin", {0.79f, 0.f, 0.f}, false, true},
             Case{"edges just beyond it", {0.f, 0.f, 0.81f}, false, false},
             Case{"height is ignored", {0.6f, 3.f, 0.f}, false, true},
             Case{"far, but the agent has arrived", {5.f, 0.f, 5.f}, true, true},
         }) {
        dog->Agent->SetEnabled(false);
        dog->transform().SetPosition(c.dogPos);
        cat.Agent->SetEnabled(true);
        cat.Agent->Warp(glm::vec3(0.f));
        // A destination at the cat's own position makes its agent report arrival. Otherwise the
        // target is about 7 away, so the agent is still under way and just the distance to the dog
        // can decide.
        cat.SetDestination(c.agentArrived ? cat.GetPos() : glm::vec3(-5.f, 0.f, -5.f));
        EXPECT_EQ(game::PetAttackTaskCoroutine::HasReached(cat, *dog), c.reached) << c.name;
    }
}

}  // namespace

#include <gtest/gtest.h>

#include "game/player/FollowPlayerPetController.h"
#include "game/player/MonkeyControler.h"
#include "game/player/PetFollowOtherTask.h"
#include "game/player/PetPickToolTask.h"
#include "game/player/PetPickToolTaskCoroutine.h"
#include "tests/game/player/PetFixture.h"

namespace {

using game::ItemID;

class PetFollowTest : public PetFixture {
protected:
    // Starts the level, then has `pet` run a single follow record of `period` behind `whom`
    // (none: no one), logging the record's starts.
    std::shared_ptr<game::PetFollowOtherTask> FollowOnly(game::PlayerPetController& pet, game::BaseAnimation* whom,
                                                         float period, StartLog& log) {
        StartLevel(&pet);
        auto follow = std::make_shared<game::PetFollowOtherTask>(eng::Ref<game::BaseAnimation>(whom), period);
        follow->SetData(eng::Ref<game::BaseBotAnimation>(&pet));
        pet.stateMachine->Stop();
        pet.stateMachine->curTask = nullptr;
        pet.stateMachine->Init({follow});
        Listen(*pet.stateMachine, log);
        pet.stateMachine->Run();
        return follow;
    }
};

TEST_F(PetFollowTest, AFollowerKeepsTrailingAMovingPlayerAndItsZeroSecondTaskRestarts) {
    auto& pet = Pet<game::FollowPlayerPetController>(ItemID::Skin_Player_Pig, glm::vec3(0.f, 0.f, -3.f), true);
    StartLevel(&pet);
    ASSERT_EQ(pet.stateMachine->taskQueue.size() + (pet.stateMachine->curTask ? 1u : 0u), 1u);
    const game::BaseStateMachine::TaskPtr follow =
        pet.stateMachine->curTask ? pet.stateMachine->curTask : pet.stateMachine->taskQueue.front();
    auto* record = dynamic_cast<game::PetFollowOtherTask*>(follow.get());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->target.Get(), player);
    EXPECT_EQ(record->duration, 0.f);
    StartLog log;
    Listen(*pet.stateMachine, log);

    // The player walks 1.5 m/s along +X, then turns along +Z; the pet runs faster than that.
    const int frames = static_cast<int>(8.f / kFrame);
    float worst = 0.f;
    for (int i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) * kFrame;
        const glm::vec3 pos = t < 4.f ? glm::vec3(-6.f + 1.5f * t, 0.f, 0.f) : glm::vec3(0.f, 0.f, 1.5f * (t - 4.f));
        player->transform().SetPosition(pos);
        Frames(1);
        if (t > 2.f) worst = std::max(worst, Flat(pet.GetPos(), player->GetBehindPos()));
    }
    EXPECT_LT(worst, 1.5f) << "the pet fell behind";
    EXPECT_LT(Flat(pet.GetPos(), player->GetPos()), 1.5f);
    // A period of 0 ends the body at once: the task starts again every few frames, always the same one.
    EXPECT_GT(log.tasks.size(), static_cast<size_t>(frames / 4));
    EXPECT_EQ(log.Count(follow), static_cast<int>(log.tasks.size()));
}

TEST_F(PetFollowTest, APeriodicFollowRestartsOncePerPeriod) {
    auto& pet = Pet<game::FollowPlayerPetController>(ItemID::Skin_Player_Pig, glm::vec3(0.f, 0.f, -3.f), true);
    StartLog log;
    const auto follow = FollowOnly(pet, player, 2.f, log);
    // Within a period the pet re-aims every frame at the walking player.
    float worst = 0.f;
    for (int i = 0; i < static_cast<int>(7.f / kFrame); ++i) {
        const float t = static_cast<float>(i) * kFrame;
        player->transform().SetPosition(glm::vec3(-1.f + 1.5f * t, 0.f, -2.f));
        Frames(1);
        if (t > 1.f) worst = std::max(worst, Flat(pet.GetPos(), player->GetBehindPos()));
    }
    EXPECT_LT(worst, 1.f) << "worst lag";
    const std::vector<float> starts = log.TimesOf(follow);
    ASSERT_EQ(starts.size(), 4u);
    for (size_t i = 1; i < starts.size(); ++i) {
        EXPECT_GE(starts[i] - starts[i - 1], 2.f);
        EXPECT_LT(starts[i] - starts[i - 1], 2.f + 4 * kFrame);
    }
}

// Whom to follow can be missing (no player in the level, or he is gone): the period still runs.
TEST_F(PetFollowTest, AFollowWithNoOneToFollowStillTakesItsPeriod) {
    auto& pet = Pet<game::FollowPlayerPetController>(ItemID::Skin_Player_Pig, glm::vec3(0.f, 0.f, -3.f), true);
    StartLog log;
    const auto follow = FollowOnly(pet, nullptr, 2.f, log);
    Seconds(5.f);
    const std::vector<float> starts = log.TimesOf(follow);
    ASSERT_EQ(starts.size(), 3u) << "at 0, 2 and 4 s";
    EXPECT_GE(starts[1] - starts[0], 2.f);
}

TEST_F(PetFollowTest, TheMonkeyWithNoBundlesOnlyFollows) {
    auto& monkey = Pet<game::MonkeyControler>(ItemID::Skin_Player_Monkey, glm::vec3(0.f, 0.f, -3.f), true);
    ASSERT_TRUE(game::PetPickToolTaskCoroutine::UnpickedLevelBundles().empty());
    StartLevel(&monkey);
    const float t0 = eng::Time::time();
    StartLog log;
    Listen(*monkey.stateMachine, log);
    game::BaseStateMachine::TaskPtr pick;
    for (const auto& t : monkey.stateMachine->taskQueue)
        if (dynamic_cast<game::PetPickToolTask*>(t.get())) pick = t;
    ASSERT_NE(pick, nullptr);
    const auto follow = monkey.stateMachine->curTask;
    ASSERT_NE(dynamic_cast<game::PetFollowOtherTask*>(follow.get()), nullptr);
    EXPECT_EQ(follow->duration, 5.f);

    player->transform().SetPosition(glm::vec3(4.f, 0.f, 4.f));
    Seconds(16.f);
    // The fetch ran once, at the end of the first period, found nothing and was dropped.
    const std::vector<float> pickStarts = log.TimesOf(pick);
    ASSERT_EQ(pickStarts.size(), 1u);
    EXPECT_NEAR(pickStarts[0] - t0, 5.f, 4 * kFrame);
    auto* body = dynamic_cast<game::PetPickToolTaskCoroutine*>(&static_cast<game::PetTask&>(*pick).Body());
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->TargetOk());
    EXPECT_EQ(log.Count(follow), static_cast<int>(log.tasks.size()) - 1);
    for (const auto& t : monkey.stateMachine->taskQueue) EXPECT_NE(t, pick);
    EXPECT_LT(Flat(monkey.GetPos(), player->GetPos()), 1.5f);
}

}  // namespace

/*
 * Checks the two scores GameManager keeps. ScoreTrigger adds a trap's points to userScore and
 * strikes the trap from prankCount; when the last countable one goes the level is won, otherwise
 * the points become anger. AddAngryScore acts only while Playing, and once anger reaches 40 it is
 * raised to 50 and the enemy is sent to seek the player. Anger fades by one point per second of
 * game time. Targets have to be changed before SetupLevel or StartPlaying, since Setup builds
 * prankCount from them.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/play/GameEventsSystem.h"
#include "tests/game/play/GameManagerFixture.h"

using State = game::GameManager::GameState;

class GameManagerScoreTest : public GameManagerFixture {
protected:
    // Keeps each result, so a test can see a second game over as well as a wrong one.
    void RecordGameOver() {
        game::GameEventsSystem::OnGameOver.AddListener(
            std::function<void(bool)>([this](bool win) { gameOvers.push_back(win); }));
    }
    std::vector<bool> gameOvers;
};

TEST_F(GameManagerScoreTest, AngerAsATable) {
    struct Case {
        const char* name;
        int startAnger;
        int score;
        int anger;
        std::vector<float> seeks;
        float viewRange;  // from 5
        bool result;
    };
    // Sight follows the points added, not the resulting anger: the rows fit one unit per full 15
    // points, so 10 gives 0, 20 gives 1, 45 gives 3 and -30 takes 2. Seeking follows the total: 30
    // + 10 reaches 40 and becomes 50, while 30 + 9 stays 39. From 45, adding 20 would make 65 and
    // is held at 50.
    const Case cases[] = {
        {"45 from 0 seeks the player for 10 and widens the sight by 3", 0, 45, 50, {10.f}, 8.f, true},
        {"10 widens nothing", 0, 10, 10, {}, 5.f, false},
        {"15 widens by 1", 0, 15, 15, {}, 6.f, false},
        {"30 widens by 2", 0, 30, 30, {}, 7.f, false},
        {"-30 narrows by 2 and anger stops at 0", 20, -30, 0, {}, 3.f, false},
        {"reaching 40 is raised to 50", 30, 10, 50, {10.f}, 5.f, true},
        {"anger is kept at 50; 20 widens by 1", 45, 20, 50, {10.f}, 6.f, true},
        {"just below the threshold", 30, 9, 39, {}, 5.f, false},
    };
    StartPlaying();
    for (const Case& c : cases) {
        // The rows share one manager and one enemy, so anger, sight and recorded seeks are all set
        // back first.
        gm->SetAngryScore(c.startAnger);
        enemy->SetMaxViewRange(5.f);
        enemy->seeks.clear();
        EXPECT_EQ(gm->AddAngryScore(c.score), c.result) << c.name;
        EXPECT_EQ(gm->angryScore(), c.anger) << c.name;
        EXPECT_EQ(enemy->seeks, c.seeks) << c.name;
        EXPECT_FLOAT_EQ(enemy->MaxViewRange(), c.viewRange) << c.name;
    }
}

TEST_F(GameManagerScoreTest, AngerChangesOnlyWhilePlaying) {
    SetupLevel();
    Step(1, kFrame);
    ASSERT_EQ(gm->state(), State::WarmUp);
    // In play 45 would pass the threshold, so unchanged anger, sight and seeks show that the call
    // was refused in full.
    EXPECT_FALSE(gm->AddAngryScore(45));
    gm->OnSkipAnim();
    gm->PauseGame();
    ASSERT_EQ(gm->state(), State::Paused);
    EXPECT_FALSE(gm->AddAngryScore(45));
    EXPECT_EQ(gm->angryScore(), 0);
    EXPECT_FLOAT_EQ(enemy->MaxViewRange(), 5.f);
    EXPECT_TRUE(enemy->seeks.empty());
}

TEST_F(GameManagerScoreTest, AngerFadesOnePointPerSecondOfGameTimeInAnyState) {
    SetupLevel();
    Step(1, kFrame);
    ASSERT_EQ(gm->state(), State::WarmUp);
    // The fade counts up in this field; zero makes the second begin here and not partway through.
    gm->time = 0.f;
    gm->SetAngryScore(1);
    // Three frames of 0.25 fall short of a second; the fourth, below, completes it.
    StepSeconds(0.75f);
    EXPECT_EQ(gm->angryScore(), 1);
    StepSeconds(0.25f);
    EXPECT_EQ(gm->angryScore(), 0);
    StepSeconds(3.f);
    EXPECT_EQ(gm->angryScore(), 0);
}

TEST_F(GameManagerScoreTest, NoAngerFadesWhileTheTimeScaleIsZero) {
    StartPlaying();
    gm->SetAngryScore(5);
    eng::Time::SetTimeScale(0.f);
    // Eighty frames pass, but at zero scale none of them adds game time.
    StepSeconds(20.f);
    EXPECT_EQ(gm->angryScore(), 5);
    eng::Time::SetTimeScale(1.f);
    gm->time = 0.f;
    StepSeconds(2.f);
    EXPECT_EQ(gm->angryScore(), 3);
}

TEST_F(GameManagerScoreTest, CurrencyTrapsNeverCountForTheWin) {
    targets = {AddTarget("video plant", true), AddTarget("video socket", true)};
    StartPlaying();
    // An empty prankCount must not be taken for a finished level, or the first trigger would win
    // it.
    EXPECT_TRUE(gm->prankCount.empty());
    RecordGameOver();
    for (const auto& t : targets) gm->ScoreTrigger(t.Get());
    EXPECT_EQ(gm->state(), State::Playing);
    EXPECT_EQ(gm->prankDone(), 0);
    EXPECT_TRUE(gameOvers.empty());
    EXPECT_EQ(gm->angryScore(), 50);  // 20 + 20 reached the threshold and was raised
}

TEST_F(GameManagerScoreTest, PrankCountKeepsTheCountableTargetsInListOrder) {
    game::PrankObjective* video = AddTarget("video", true);
    // The list becomes chair, video, toilet, cake, so the countable ones sit at 0, 2 and 3, while
    // PrankObjects keeps all four.
    targets.insert(targets.begin() + 1, eng::Ref<game::PrankObjective>(video));
    SetupLevel();
    ASSERT_EQ(gm->prankCount.size(), 3u);
    EXPECT_EQ(gm->prankCount[0], targets[0]);
    EXPECT_EQ(gm->prankCount[1], targets[2]);
    EXPECT_EQ(gm->prankCount[2], targets[3]);
    EXPECT_EQ(gm->PrankObjects.size(), 4u);
}

TEST_F(GameManagerScoreTest, TheLastCountableTrapWinsBeforeAnyAngerIsAdded) {
    targets = {AddTarget("chair", false, 45), AddTarget("video", true, 45)};
    StartPlaying();
    RecordGameOver();
    std::vector<game::PrankObjective*> scored;
    game::GameEventsSystem::OnPlayerScore.AddListener(
        std::function<void(game::PrankObjective*)>([&scored](game::PrankObjective* p) { scored.push_back(p); }));
    // Starting the play has already scored, so the gain is measured from here.
    const int scoreBefore = gm->userScore;

    // 45 points would be enough to pass 40, but the win ends the play first, so no anger is added
    // and the result is false.
    EXPECT_FALSE(gm->ScoreTrigger(targets[0].Get()));
    EXPECT_EQ(gm->state(), State::Over);
    EXPECT_EQ(gameOvers, (std::vector<bool>{true}));
    EXPECT_EQ(scored, (std::vector<game::PrankObjective*>{targets[0].Get()}));
    EXPECT_EQ(gm->prankDone(), 1);
    EXPECT_EQ(gm->userScore, scoreBefore + 45);
    EXPECT_EQ(gm->angryScore(), 0);
    EXPECT_TRUE(enemy->seeks.empty());
    EXPECT_FLOAT_EQ(enemy->MaxViewRange(), 5.f);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "win = True"));

    // After the win, springing the remaining trap scores but changes nothing else.
    EXPECT_FALSE(gm->ScoreTrigger(targets[1].Get()));
    EXPECT_EQ(gameOvers.size(), 1u);
    EXPECT_EQ(gm->angryScore(), 0);
}

TEST_F(GameManagerScoreTest, ATrapThatIsNotTheLastAngersTheEnemy) {
    targets[0]->PrankPoint = 45;
    StartPlaying();
    EXPECT_TRUE(gm->ScoreTrigger(targets[0].Get()));
    EXPECT_EQ(gm->prankDone(), 1);
    EXPECT_EQ(gm->prankCount.size(), 2u);
    EXPECT_EQ(enemy->seeks, (std::vector<float>{10.f}));
    // Back to zero so the next trap's 20 stays below the threshold by itself.
    gm->SetAngryScore(0);
    EXPECT_FALSE(gm->ScoreTrigger(targets[1].Get()));
    EXPECT_EQ(gm->prankDone(), 2);
    EXPECT_EQ(gm->angryScore(), 20);
    // Sprung again it is no longer counted and only angers: 40 sends the enemy out.
    EXPECT_TRUE(gm->ScoreTrigger(targets[1].Get()));
    // The trap left prankCount on its first trigger, so two are done and one remains. Its points
    // still count as anger: 20 + 20 gives 40, raised to 50.
    EXPECT_EQ(gm->prankDone(), 2);
    EXPECT_EQ(gm->prankCount.size(), 1u);
    EXPECT_EQ(gm->angryScore(), 50);
}

TEST_F(GameManagerScoreTest, GameOverActsOnce) {
    StartPlaying();
    RecordGameOver();
    gm->GameOver(true);
    const auto end = gm->endTime;
    // Moves the clock so that a second GameOver, if it acted, would record a different end time.
    eng::Clock::Advance(std::chrono::seconds(5));
    gm->GameOver(false);
    game::GameEventsSystem::OnPlayerBeaten.Invoke();
    EXPECT_EQ(gameOvers, (std::vector<bool>{true}));
    EXPECT_EQ(gm->endTime, end);
    // Ending the play logs one Error entry, so a single entry confirms that the later calls
    // stopped early.
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 1);
}

TEST_F(GameManagerScoreTest, ScoresOfAPlay) {
    SetupLevel();
    EXPECT_EQ(gm->userScore, 0);
    Step(1, kFrame);
    EXPECT_EQ(gm->userScore, 10);  // starting the play
    EXPECT_TRUE(gm->ScoreSetup(targets[0].Get()));
    EXPECT_TRUE(gm->ScoreAttend());
    gm->Score(7);
    // The 10 from the start plus 27 from the setup, the attend and the 7.
    EXPECT_EQ(gm->userScore, 37);
}

// Level progress: a new player's record, the two levels' setter rules at MaxLevel, new levels,
// results counted per level, and the file rewritten after every change.

#include "PlayerDataFixture.h"
#include "game/data/LevelDataManager.h"

#include <gtest/gtest.h>

#include <climits>

namespace game::test {
namespace {

// Each test gets its own manager over an empty save folder. SetUp does not call Load, so a test
// can put a file in place first; the two counters show how often each change event was raised.
class LevelDataManagerTest : public PlayerDataFixture {
protected:
    void SetUp() override {
        // The base SetUp has to come first: it creates the world and points the save path at the
        // test's folder before the manager exists.
        PlayerDataFixture::SetUp();
        levels = &world().CreateGameObject("user data").AddComponent<LevelDataManager>();
        levels->OnChangePlayingLevel.AddListener([this] { ++playingRaised; });
        levels->OnChangeHighestLevel.AddListener([this] { ++highestRaised; });
    }

    // Reads the file back through the game's own read path and compares it with the record in
    // memory. The ASSERT leaves only this helper, which is enough to guard the dereference below
    // it.
    void ExpectFileMatches(const char* context) {
        const std::optional<LevelDatas> stored = OnDisk<LevelDatas>(LevelDataManager::LevelDataPath);
        ASSERT_TRUE(stored.has_value()) << context;
        EXPECT_EQ(*stored, *levels->levelDatas) << context;
    }

    LevelDataManager* levels = nullptr;
    int playingRaised = 0;
    int highestRaised = 0;
};

TEST_F(LevelDataManagerTest, ANewPlayerStartsAtLevelZeroWithItsRecordSaved) {
    levels->Load();
    EXPECT_EQ(levels->playingLevel(), 0);
    EXPECT_EQ(levels->highestLevel(), 0);
    ASSERT_EQ(levels->levelDatas->levelDatas->size(), 1u);
    EXPECT_EQ((*levels->levelDatas->levelDatas)[0], LevelData{});
    ExpectFileMatches("first load");
}

TEST_F(LevelDataManagerTest, ThePlayingLevelRefusesValuesAboveMaxLevelButStillSavesAndRaises) {
    levels->Load();
    struct Case {
        int write;
        int expected;
    };
    // The rows run on one manager, so their order counts: 101 and INT_MAX must leave the 100 set
    // by the row before them, and 0 shows that lower values are accepted again.
    const Case cases[] = {{7, 7}, {LevelDataManager::MaxLevel, 100}, {101, 100}, {INT_MAX, 100}, {0, 0}};
    for (const Case& c : cases) {
        // With the old file gone, a matching file afterwards can only come from this call, so even
        // a refused write is shown to save.
        std::filesystem::remove(File(LevelDataManager::LevelDataPath));
        const int before = playingRaised;
        levels->SetPlayingLevel(c.write);
        EXPECT_EQ(levels->playingLevel(), c.expected) << c.write;
        EXPECT_EQ(playingRaised, before + 1) << c.write;
        ExpectFileMatches("after a playing-level write");
    }
}

TEST_F(LevelDataManagerTest, ANewLevelMovesBothLevelsWithinTheirLimits) {
    levels->Load();
    EXPECT_TRUE(levels->NewLevelData(1));
    EXPECT_EQ(levels->highestLevel(), 1);
    EXPECT_EQ(levels->playingLevel(), 1);
    EXPECT_EQ(highestRaised, 1);
    EXPECT_EQ(playingRaised, 0) << "a new level moves the playing level without its event";
    ExpectFileMatches("level 1");

    // Level numbers need not be consecutive: going from 1 straight to 100 is accepted, and both
    // levels may stand at MaxLevel.
    EXPECT_TRUE(levels->NewLevelData(100));
    EXPECT_EQ(levels->playingLevel(), 100);

    // Past the last level: the record is kept and the highest level may reach MaxLevel + 1, the
    // playing level stays.
    EXPECT_FALSE(levels->NewLevelData(101));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Dat Max Level"));
    EXPECT_NE(levels->GetLevelData(101), nullptr);
    EXPECT_EQ(levels->highestLevel(), 101);
    EXPECT_EQ(levels->playingLevel(), 100);

    EXPECT_FALSE(levels->NewLevelData(102));
    EXPECT_EQ(levels->highestLevel(), 101) << "above MaxLevel + 1 the highest level stays";
    EXPECT_EQ(levels->playingLevel(), 100);
    // One event for each of the four calls (1, 100, 101, 102), so the event is raised even for
    // 102, where the highest level did not move.
    EXPECT_EQ(highestRaised, 4);
    ExpectFileMatches("past the last level");
}

TEST_F(LevelDataManagerTest, ALevelAlreadyRecordedIsRefusedWithoutAChange) {
    levels->Load();
    // A copy by value, so the later comparison covers the whole record and not just the two
    // levels.
    const LevelDatas before = *levels->levelDatas;
    EXPECT_FALSE(levels->NewLevelData(0));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "LevelData 0 da ton tai"));
    EXPECT_EQ(*levels->levelDatas, before);
    EXPECT_EQ(highestRaised, 0);
}

TEST_F(LevelDataManagerTest, ResultsAreCountedPerLevel) {
    levels->Load();
    // Three losses with one star, then a win with three. The first win stores the failures before
    // it (3) in firstWinCount, resets the losing streak to 0 and raises the best star count from 1
    // to 3.
    for (int i = 0; i < 3; ++i) levels->UpdateLevelData(0, 1, false);
    const LevelData* record = levels->UpdateLevelData(0, 3, true);
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(levels->lastPlayIsWin);
    EXPECT_EQ(record->failedCount, 3);
    EXPECT_EQ(record->firstWinCount, 3);
    EXPECT_EQ(record->continueFailedCount, 0);
    EXPECT_EQ(record->winCount, 1);
    EXPECT_EQ(record->star, 3);

    record = levels->UpdateLevelData(0, 2, false);
    EXPECT_FALSE(levels->lastPlayIsWin);
    EXPECT_EQ(record->continueFailedCount, 1);
    EXPECT_EQ(record->firstWinCount, 3) << "set at the first win only";
    EXPECT_EQ(record->star, 3) << "a smaller star count keeps the best";
    // By this second win level 0 has been lost four times, yet firstWinCount must still read 3.
    levels->UpdateLevelData(0, 1, true);
    EXPECT_EQ(levels->GetLevelData(0)->firstWinCount, 3);
    EXPECT_EQ(levels->GetLevelData(0)->winCount, 2);
    ExpectFileMatches("after the results");
}

TEST_F(LevelDataManagerTest, AResultForALevelWithoutARecordIsLoggedAndIgnored) {
    levels->Load();
    EXPECT_EQ(levels->UpdateLevelData(7, 3, true), nullptr);
    // The win flag is updated even though the result itself is dropped for want of a record.
    EXPECT_TRUE(levels->lastPlayIsWin);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "LevelData 7 null"));
}

TEST_F(LevelDataManagerTest, StoredNumbersOutOfRangeAreUsedAsStored) {
    LevelDatas stored = LevelDataManager::InitLevelDatas();
    stored._playingLevel = -4;
    stored._highestLevel = 5000;
    (*stored.levelDatas)[0].failedCount = INT_MAX;
    (*stored.levelDatas)[0].winCount = INT_MAX;
    stored.levelDatasEvent.reset();
    // Has to be written before Load, which then takes these values from disk instead of building a
    // new player's record.
    ASSERT_TRUE(DataPersistent::SaveData(LevelDataManager::LevelDataPath, stored, true));
    levels->Load();
    EXPECT_EQ(levels->playingLevel(), -4);
    EXPECT_EQ(levels->highestLevel(), 5000);
    const LevelData* record = levels->UpdateLevelData(0, 0, false);
    ASSERT_NE(record, nullptr);
    // One more loss on a stored INT_MAX wraps round to INT_MIN; the counter neither stops at the
    // top nor rejects the file.
    EXPECT_EQ(record->failedCount, INT_MIN);
    levels->UpdateLevelData(0, 0, true);
    EXPECT_TRUE(levels->NewLevelData(3));
    // The stored 5000 drops to 3: the highest level takes the new level's number if that is within
    // the limit, without keeping the larger of the two.
    EXPECT_EQ(levels->highestLevel(), 3);
    ExpectFileMatches("after the edge values");
}

}  // namespace
}  // namespace game::test

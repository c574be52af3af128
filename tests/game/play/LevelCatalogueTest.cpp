// The level catalogue: which house and which record serve a level number, the record's look-ups,
// and the level creator building the playing level from the real catalogue.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/enemies/EnemyCamera.h"
#include "game/play/GameEventsSystem.h"
#include "game/play/LevelCreator.h"
#include "game/play/LevelInfo.h"
#include "game/play/LevelManager.h"
#include "game/play/LevelPrefab.h"
#include "tests/game/play/HubFixture.h"

namespace {

// Checks how a level number leads to a house and to a record, first on small catalogues built by
// hand and then on the real one. Both look-ups follow one rule: the last entry whose fromLevel is
// at or below the level wins, and a level below every entry gets null. The catalogue picks the
// house first and then searches that house's records. The last tests run the level creator, which
// builds the chosen house under itself and announces it through OnMapLoaded.
game::LevelInfo Record(int fromLevel) {
    game::LevelInfo info;
    info.fromLevel = fromLevel;
    return info;
}

}  // namespace

class LevelCatalogueTest : public HubFixture {
protected:
    // The house's own first level and those of its records are given separately, because the house
    // and the record are chosen in two separate steps.
    game::LevelPrefab& House(const std::string& name, int fromLevel, std::vector<int> records) {
        auto& house = world().CreateGameObject(name).AddComponent<game::LevelPrefab>();
        house.fromLevel = fromLevel;
        for (int from : records) house.levelInfos.push_back(Record(from));
        return house;
    }
    // The houses are listed in the order given. The tests pass them by rising first level, which
    // the rule of the last house at or below the level relies on.
    game::LevelManager& Catalogue(const std::vector<game::LevelPrefab*>& houses) {
        auto& catalogue = world().CreateGameObject("catalogue").AddComponent<game::LevelManager>();
        for (game::LevelPrefab* h : houses) catalogue.levelPrefabs.emplace_back(h);
        return catalogue;
    }
};

// Levels 5 and 6 mark a border: 5 is still below the second house's start and stays with the
// first, while 6 moves on. Zero and negative levels lie below every house, and 40 keeps the last
// one because a house has no upper end.
TEST_F(LevelCatalogueTest, EachLevelGetsTheLastHouseStartingAtOrBelowIt) {
    auto& first = House("first", 1, {1});
    auto& second = House("second", 6, {6});
    auto& third = House("third", 11, {11});
    const auto& catalogue = Catalogue({&first, &second, &third});
    const struct {
        int level;
        game::LevelPrefab* house;
    } cases[] = {{0, nullptr}, {-3, nullptr}, {1, &first}, {5, &first}, {6, &second}, {10, &second},
                 {11, &third}, {40, &third}};
    for (const auto& c : cases) EXPECT_EQ(catalogue.GetLevelPrefab(c.level), c.house) << "level " << c.level;
}

TEST_F(LevelCatalogueTest, AnEmptyCatalogueHasNoHouseAndNoRecord) {
    const auto& catalogue = Catalogue({});
    EXPECT_EQ(catalogue.GetLevelPrefab(1), nullptr);
    EXPECT_EQ(catalogue.GetLevelInfo(1), nullptr);
}

// Level 7 has no record of its own and falls back to 6, while 100 stays with the last record, 8.
TEST_F(LevelCatalogueTest, EachLevelGetsTheLastRecordOfItsHouseStartingAtOrBelowIt) {
    auto& house = House("house", 6, {6, 8});
    const auto& catalogue = Catalogue({&house});
    const struct {
        int level;
        int record;
    } cases[] = {{6, 6}, {7, 6}, {8, 8}, {9, 8}, {100, 8}};
    for (const auto& c : cases) {
        const game::LevelInfo* info = catalogue.GetLevelInfo(c.level);
        ASSERT_NE(info, nullptr) << "level " << c.level;
        EXPECT_EQ(info->fromLevel, c.record) << "level " << c.level;
    }
    // Asked directly, a house gives no record for a level before its first one, rather than
    // falling back to that first record.
    EXPECT_EQ(house.GetLevelInfo(5), nullptr);
}

TEST_F(LevelCatalogueTest, APrankScoreIsPairedWithTheFirstListingOfItsTarget) {
    game::LevelInfo info = Record(1);
    // GheSofa stands at positions 0 and 2, so its score is the 45 at position 0 and not the 99 at
    // position 2. There are four targets but three scores, which leaves Toillet at position 3
    // without one.
    info.prankObjectives = {game::ItemID::GheSofa, game::ItemID::BanAn, game::ItemID::GheSofa, game::ItemID::Toillet};
    info.PrankScores = {45, 25, 99};
    EXPECT_EQ(info.GetPrankScore(game::ItemID::GheSofa), 45);
    EXPECT_EQ(info.GetPrankScore(game::ItemID::BanAn), 25);
    // Listed, but past the end of the scores; and not listed at all.
    EXPECT_EQ(info.GetPrankScore(game::ItemID::Toillet), game::LevelInfo::kDefaultPrankScore);
    EXPECT_EQ(info.GetPrankScore(game::ItemID::TuLanh), 30);
}

// The match is on the text and not on the number: "012" would parse to 12 and is still refused,
// and a mere beginning such as "1" is not enough.
TEST_F(LevelCatalogueTest, ARecordMatchesTheDecimalTextOfItsFirstLevel) {
    const game::LevelInfo info = Record(12);
    EXPECT_TRUE(info.IsMatch("12"));
    EXPECT_FALSE(info.IsMatch("1"));
    EXPECT_FALSE(info.IsMatch("012"));
    EXPECT_FALSE(info.IsMatch(""));
}

TEST_F(LevelCatalogueTest, ACameraWithoutAnEntryHasNoState) {
    auto& used = world().CreateGameObject("used").AddComponent<game::EnemyCamera>();
    auto& unused = world().CreateGameObject("unused").AddComponent<game::EnemyCamera>();
    game::LevelInfo info = Record(1);
    EXPECT_EQ(info.GetCameraState(&used), nullptr);
    // The entry is tied to this one camera object, so the second camera, though of the same type,
    // still finds nothing.
    info.cameraStates.emplace_back(eng::Ref<game::EnemyCamera>(&used), std::vector{game::PetTaskType::PetGoto});
    ASSERT_NE(info.GetCameraState(&used), nullptr);
    EXPECT_EQ(info.GetCameraState(&used)->states, std::vector{game::PetTaskType::PetGoto});
    EXPECT_EQ(info.GetCameraState(&unused), nullptr);
    EXPECT_EQ(info.GetCameraState(nullptr), nullptr);
}

// The real catalogue: houses from levels 1, 2, 3, 7 and 14 (the garden with records from 3 to 6);
// later numbers keep the last house and its last record.
TEST_F(LevelCatalogueTest, TheCreatorBuildsTheLevelsHouseAndAnnouncesIt) {
    auto& creator = world().CreateGameObject("creator").AddComponent<game::LevelCreator>();
    // The start level has to be set before the first step, since that frame builds it.
    creator.startLevel = 2;
    Step();  // its first frame builds the start level
    ASSERT_TRUE(creator.curLevelPrefab);
    EXPECT_EQ(creator.curLevelPrefab->gameObject().name(), "House_Kitchen(Clone)");
    // The start level's house is removed before the listener is added, so the list below holds
    // only houses built by the direct calls.
    eng::Destroy(creator.curLevelPrefab->gameObject());
    std::vector<game::LevelPrefab*> announced;
    // The listener writes to a local vector by reference and stays registered when the test body
    // ends; the fixture's teardown clears the event.
    game::GameEventsSystem::OnMapLoaded.AddListener([&announced](game::LevelPrefab* l) { announced.push_back(l); });
    // The record column shows where house and record part ways: levels 3, 5 and 6 share the garden
    // but each has its own record, while 40 is past the catalogue's end and keeps the bakery with
    // record 20.
    const struct {
        int level;
        const char* house;
        int record;
    } cases[] = {{1, "House_Flat", 1},         {2, "House_Kitchen", 2},        {3, "House_Garden", 3},
                 {5, "House_Garden", 5},       {6, "House_Garden", 6},         {7, "House_Apartment", 7},
                 {13, "House_Apartment", 13},  {14, "House_Bakery", 14},       {17, "House_Bakery", 17},
                 {18, "House_Bakery", 18},     {19, "House_Bakery", 19},       {20, "House_Bakery", 20},
                 {40, "House_Bakery", 20}};
    for (const auto& c : cases) {
        game::LevelPrefab* level = creator.CreatLevel(c.level);
        ASSERT_NE(level, nullptr) << c.level;
        EXPECT_EQ(level->gameObject().name(), std::string(c.house) + "(Clone)") << c.level;
        EXPECT_EQ(level->transform().parent(), &creator.transform());
        ASSERT_NE(creator.curLevelInfo, nullptr);
        EXPECT_EQ(creator.curLevelInfo->fromLevel, c.record);
        EXPECT_EQ(creator.curLevelPrefab.Get(), level);
        ASSERT_FALSE(announced.empty());
        // The list grows with each case, so the newest entry is the one to compare.
        EXPECT_EQ(announced.back(), level);
        // Each house is destroyed and given a frame to go before the next is built, so the houses
        // do not pile up under the creator.
        eng::Destroy(level->gameObject());
        Step();
    }
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
}

// No frame is stepped here, so the creator does not build its start level and the direct call for
// level 0 is all that is observed. A failed build must leave no trace but the logged error: no
// current level, no announcement and no child under the creator.
TEST_F(LevelCatalogueTest, ALevelBelowEveryHouseIsLoggedAndBuildsNothing) {
    auto& creator = world().CreateGameObject("creator").AddComponent<game::LevelCreator>();
    int announced = 0;
    game::GameEventsSystem::OnMapLoaded.AddListener([&announced](game::LevelPrefab*) { ++announced; });
    EXPECT_EQ(creator.CreatLevel(0), nullptr);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Khong co prefab level 0"));
    EXPECT_FALSE(creator.curLevelPrefab);
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(creator.transform().childCount(), 0);
}

// Records with edge values survive writing and reading unchanged, counters and capacities
// included, and write the same bytes again.

#include "SaveTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

namespace game::test {
namespace {

// Builds records at the edges of their ranges, encodes them, decodes the bytes and demands an
// equal record and identical bytes. Cases makes the list, and one parameterised test runs every
// entry through SaveRecordCodec's type-independent calls. The ItemDataAfterRead tests use the
// typed calls instead and look at the one place where reading may alter a record: missing skin ids
// and tables are filled in, alone or inside a bundle, while stored values stay.
constexpr std::int32_t kMinInt = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kMinLong = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMaxLong = std::numeric_limits<std::int64_t>::max();

struct Case {
    std::string name;
    AnySaveRecord record;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Entries are set one at a time in the order given, so the order, the bucket count and the change
// counter are those of ordinary play.
ItemData Items(std::initializer_list<std::pair<ItemID, std::int32_t>> datas) {
    ItemData d;
    for (const auto& [id, amount] : datas) d.datas->Set(id, amount);
    return d;
}

// The case names are handed to the test framework as they are, so they must be unique and free of
// spaces and punctuation.
std::vector<Case> Cases() {
    std::vector<Case> cases;
    cases.push_back({"NullTexts", UserProfile{std::nullopt, 0}});
    cases.push_back({"NullSocialProfile", FacebookUserData{}});
    cases.push_back({"EmptyTextAndSmallestInt", UserProfile{std::string(), kMinInt}});
    cases.push_back({"NonAsciiTexts", FacebookUserData{"Ngọc Ánh", "Trần Thị 🎮 ☃", "https://例え.jp/ä?q=1"}});
    // 70000 letters and a two-byte é make 70002 bytes of UTF-8. That is more than a 16-bit length
    // can hold, and the byte count differs from the character count.
    cases.push_back({"LongText", UserProfile{std::string(70000, 'x') + "é", kMaxInt}});

    ItemData empty;
    cases.push_back({"EmptyDictionaries", empty});

    // Only adsDatas gets an entry and datas stays empty, so one record holds an empty and a filled
    // dictionary of the same type.
    ItemData mixed;
    mixed.adsDatas->Set(ItemID::Skin_Player_Cat, 2);
    cases.push_back({"EmptyAndFilledDictionaryOfOneType", mixed});

    ItemData cleared = Items({{ItemID::Coin, 5}, {ItemID::Gem, 1}});
    // The entries go but the record still has a past: two additions and a clear have been counted.
    // It must not come back looking like a dictionary that was never used.
    cleared.datas->Clear();
    cases.push_back({"ClearedDictionaryKeepsItsBuckets", cleared});

    ItemData overwritten = Items({{ItemID::Coin, 5}});
    // One entry ends up with three counted changes, so the counter cannot be worked out from the
    // number of entries and has to be stored.
    overwritten.datas->Set(ItemID::Coin, 6);
    overwritten.datas->Set(ItemID::Coin, 7);
    cases.push_back({"OverwrittenKeyCountsChanges", overwritten});

    ItemData large;
    // Keys run from -3000 to 3993 in steps of 7, so none repeats and both signs occur. Odd entries
    // hold the smallest int and even ones count down from the largest.
    for (std::int32_t i = 0; i < 1000; ++i) large.datas->Set(static_cast<ItemID>(i * 7 - 3000), i % 2 ? kMinInt : kMaxInt - i);
    large.adsDatas->Set(static_cast<ItemID>(kMinInt), -1);
    large.adsDatas->Set(static_cast<ItemID>(kMaxInt), 0);
    cases.push_back({"LargeDictionaryWithExtremeKeysAndAmounts", large});

    ItemData extreme;
    extreme.progressionSkin = kMinInt;
    extreme.progressionSkinId = static_cast<ItemID>(kMaxInt);
    // The enum fields must carry numbers that have no declared name, negative ones included,
    // without being changed or refused.
    extreme.usingSkin = static_cast<ItemID>(-7);
    extreme.usingPlayerPet = ItemID::Skin_Player_Rabbit;
    extreme.usingEnemySkin = static_cast<ItemID>(kMinInt);
    extreme.skinRandomCount = -1;
    extreme.skinPetRandomCount = kMaxInt;
    extreme.boosterUsedCount = kMinInt;
    cases.push_back({"ExtremeIntsAndUndeclaredEnumValues", extreme});

    LevelDatas spare;
    spare._playingLevel = kMaxInt;
    spare._highestLevel = -1;
    // Three items in 16 slots leave 13 empty, and 300 items in 1024 leave 724. Doubling alone
    // would have stopped at 4 and 512, so the capacities must come from the file.
    for (std::int32_t i = 0; i < 3; ++i) spare.levelDatas->Add({i, i + 1, kMinInt, kMaxInt, -i, 0});
    spare.levelDatas->SetCapacity(16);
    for (std::int32_t i = 0; i < 300; ++i) spare.levelDatasEvent->Add({i, -i});
    spare.levelDatasEvent->SetCapacity(1024);
    cases.push_back({"ListsWithSpareCapacity", spare});

    LevelDatas oneSpare;
    // Three additions give a capacity of 4, so exactly one slot is empty, as opposed to the long
    // runs of empty slots above.
    for (std::int32_t i = 0; i < 3; ++i) oneSpare.levelDatas->Add({i, 0, 0, 0, 0, 0});
    cases.push_back({"ListWithOneSpareSlot", oneSpare});

    LevelDatas nullLists;
    // A list that is absent must stay absent and not return as an empty one.
    nullLists.levelDatas.reset();
    nullLists.levelDatasEvent.reset();
    cases.push_back({"NullLists", nullLists});

    ScheduleTaskList tasks;
    tasks.Add({ScheduleID::None, kMinLong, -1});
    tasks.Add({ScheduleID::UserPlayDay, kMaxLong, kMaxInt});
    tasks.Add({static_cast<ScheduleID>(-5), 0, 0});
    // Removing the third task leaves two items but four counted changes, another counter that the
    // size does not reveal.
    tasks.RemoveAt(2);
    cases.push_back({"ScheduleTasksWithExtremeTicks", tasks});
    cases.push_back({"EmptyScheduleTaskList", ScheduleTaskList{}});

    ScheduleClock clock;
    // The four entries use kinds 0 to 3, paired with the first and the last tick the calendar
    // allows.
    clock.Set(ScheduleID::ResetAdsHighBonus, DateTime::FromTicks(0, 0));
    clock.Set(ScheduleID::DailyReward, DateTime::FromTicks(DateTime::kMaxTicks, 1));
    clock.Set(ScheduleID::UserPlayDay, DateTime::FromTicks(639336672000000000, 2));
    clock.Set(ScheduleID::None, DateTime::FromTicks(1, 3));
    cases.push_back({"ClockWithEveryKind", clock});
    cases.push_back({"EmptyClock", ScheduleClock{}});

    cases.push_back({"MixedSettings", SettingData{false, true, false, true, false, true, false}});
    cases.push_back({"BundleOfNulls", UserDataStructure{}});
    // The bundle reuses the large dictionary and the spare lists, so their counters and capacities
    // must also survive when nested in another record.
    cases.push_back({"FullBundle", UserDataStructure{large, spare, SettingData{}, tasks}});
    return cases;
}

class SaveRoundTripTest : public ::testing::TestWithParam<Case> {};

TEST_P(SaveRoundTripTest, ReadsBackEqualAndWritesTheSameBytes) {
    const std::vector<std::uint8_t> bytes = SaveRecordCodec::EncodeAny(GetParam().record);
    const SaveReadResult<AnySaveRecord> read = SaveRecordCodec::DecodeAny(bytes);
    // The status is asserted first because the next line dereferences the record, which is there
    // only after a successful read.
    ASSERT_EQ(read.status, SaveReadStatus::Ok) << read.error;
    EXPECT_TRUE(*read.record == GetParam().record);
    // Equality covers what the comparison looks at; the second encoding also catches differences
    // in layout.
    EXPECT_EQ(SaveRecordCodec::EncodeAny(*read.record), bytes);
}

INSTANTIATE_TEST_SUITE_P(EdgeValues, SaveRoundTripTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

// The step that runs after an ItemData is read repairs what an older or damaged record lacks.
TEST(ItemDataAfterRead, MissingSkinsAndTablesAreFilledIn) {
    ItemData stored;
    stored.usingSkin = ItemID::None;
    stored.progressionSkinId = ItemID::None;
    stored.usingEnemySkin = ItemID::None;
    stored.usingPlayerPet = ItemID::None;
    stored.adsDatas.reset();
    stored.datas.reset();
    // Encoding writes the None values and null tables as they stand, and the repair happens in
    // Decode, so the round trip is what triggers it.
    const SaveReadResult<ItemData> read = SaveRecordCodec::Decode<ItemData>(SaveRecordCodec::Encode(stored));
    ASSERT_TRUE(read.record) << read.error;
    EXPECT_EQ(read.record->usingSkin, ItemID::Skin_Timmy_0);
    EXPECT_EQ(read.record->progressionSkinId, ItemID::Skin_Timmy_1);
    EXPECT_EQ(read.record->usingEnemySkin, ItemID::Skin_Boss_0);
    // None is kept for the pet, unlike for the three skin fields.
    EXPECT_EQ(read.record->usingPlayerPet, ItemID::None);
    ASSERT_TRUE(read.record->adsDatas);
    EXPECT_TRUE(read.record->adsDatas->empty());
    ASSERT_TRUE(read.record->datas);
    EXPECT_TRUE(read.record->datas->empty());
}

TEST(ItemDataAfterRead, StoredValuesAreKept) {
    ItemData stored = Items({{ItemID::Coin, 3}});
    stored.usingSkin = ItemID::Skin_Timmy_4;
    stored.progressionSkinId = ItemID::Skin_Timmy_9;
    stored.usingEnemySkin = ItemID::Skin_Ba_Beo;
    const SaveReadResult<ItemData> read = SaveRecordCodec::Decode<ItemData>(SaveRecordCodec::Encode(stored));
    ASSERT_TRUE(read.record) << read.error;
    // The whole record is compared, so a repair that touched a field already filled would fail
    // here.
    EXPECT_EQ(*read.record, stored);
}

// Cloud bundles get the same repair for the inventory they carry.
TEST(ItemDataAfterRead, RunsForTheInventoryInsideABundle) {
    UserDataStructure bundle;
    // A new bundle holds no inventory, so one has to be put in before its skin can be cleared.
    bundle.item = ItemData{};
    bundle.item->usingSkin = ItemID::None;
    const SaveReadResult<UserDataStructure> read =
        SaveRecordCodec::Decode<UserDataStructure>(SaveRecordCodec::Encode(bundle));
    ASSERT_TRUE(read.record) << read.error;
    EXPECT_EQ(read.record->item->usingSkin, ItemID::Skin_Timmy_0);
}

}  // namespace
}  // namespace game::test

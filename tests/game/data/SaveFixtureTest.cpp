// The save files written by the platform's own serialiser: we read every one to the values it was
// written from, write every one back byte for byte, and refuse every damaged copy of them.

#include "SaveTestSupport.h"
#include "engine/core/Log.h"
#include "game/data/SaveRecordJson.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace game::test {
namespace {

struct Fixture {
    const char* name;
    const char* record;
    std::size_t typeIndex;  // in AnySaveRecord
    // The level list's capacity when it is more than adding its items one by one gives; the JSON
    // view does not carry it. 0 when there is nothing to add.
    std::int32_t levelListCapacity;
};

void PrintTo(const Fixture& f, std::ostream* os) { *os << f.name; }

const Fixture kFixtures[] = {
    {"ItemDataPath", "ItemData", 0, 0},
    {"LevelDataPath", "LevelDatas", 1, 8},
    {"SettingDataPath", "SettingData", 2, 0},
    {"UserProfileManagerDataPath", "UserProfile", 3, 0},
    {"TimeSchedulePath", "ScheduleTaskList", 4, 0},
    {"TimeScheduleClock", "ScheduleClock", 5, 0},
    {"FacebookUserDataPath", "FacebookUserData", 6, 0},
    {"tmp_all_data", "UserDataStructure", 7, 8},
};

class SaveFixtureTest : public ::testing::TestWithParam<Fixture> {
protected:
    std::vector<std::uint8_t> Bin() const { return ReadBytes(FixturePath(std::string(GetParam().name) + ".bin")); }
    nlohmann::json Json() const {
        std::ifstream in(FixturePath(std::string(GetParam().name) + ".json"));
        return nlohmann::json::parse(in);
    }
    AnySaveRecord FromFixtureJson() const {
        std::string error;
        const auto record = SaveRecordJson::FromJson(SaveRecordJson::Json::parse(Json().dump()), error);
        EXPECT_TRUE(record) << error;
        return record.value_or(AnySaveRecord{});
    }
};

TEST_P(SaveFixtureTest, ReadsToTheValuesItWasWrittenFrom) {
    const std::vector<std::uint8_t> bin = Bin();
    ASSERT_FALSE(bin.empty());
    const SaveReadResult<AnySaveRecord> read = SaveRecordCodec::DecodeAny(bin);
    ASSERT_EQ(read.status, SaveReadStatus::Ok) << read.error;
    EXPECT_EQ(read.record->index(), GetParam().typeIndex);
    EXPECT_EQ(nlohmann::json::parse(SaveRecordJson::ToJson(*read.record).dump()), Json());
}

TEST_P(SaveFixtureTest, WritingWhatWasReadGivesTheSameBytes) {
    const std::vector<std::uint8_t> bin = Bin();
    const SaveReadResult<AnySaveRecord> read = SaveRecordCodec::DecodeAny(bin);
    ASSERT_TRUE(read.record) << read.error;
    EXPECT_EQ(SaveRecordCodec::EncodeAny(*read.record), bin);
}

void SetLevelListCapacity(AnySaveRecord& record, std::int32_t capacity) {
    if (auto* levels = std::get_if<LevelDatas>(&record)) levels->levelDatas->SetCapacity(capacity);
    if (auto* bundle = std::get_if<UserDataStructure>(&record)) bundle->level->levelDatas->SetCapacity(capacity);
}

// From the JSON values alone the writer matches the platform wherever the JSON holds all that was
// written. The level list was written with spare capacity, which the JSON view leaves out; given
// that one number the file matches too.
TEST_P(SaveFixtureTest, WritingTheJsonValuesGivesTheFixtureBytes) {
    const std::vector<std::uint8_t> bin = Bin();
    AnySaveRecord record = FromFixtureJson();
    if (GetParam().levelListCapacity == 0) {
        EXPECT_EQ(SaveRecordCodec::EncodeAny(record), bin);
        return;
    }
    EXPECT_NE(SaveRecordCodec::EncodeAny(record), bin);
    SetLevelListCapacity(record, GetParam().levelListCapacity);
    EXPECT_EQ(SaveRecordCodec::EncodeAny(record), bin);
}

// Every record of a platform file is referred to by one before it, so a cut anywhere but in the
// end marker loses a value; that file alone still gives every value, and the damage is logged.
TEST_P(SaveFixtureTest, EveryTruncationIsRefusedWithALoggedErrorUnlessOnlyTheEndIsLost) {
    const std::vector<std::uint8_t> bin = Bin();
    const TypedRead read = AllTypedReads()[GetParam().typeIndex];
    const QuietLog quiet;
    for (std::size_t length = 0; length + 1 < bin.size(); ++length) {
        eng::LogCapture log;
        ASSERT_FALSE(read(std::span(bin).first(length))) << "prefix of " << length << " bytes";
        ASSERT_EQ(log.Count(eng::LogLevel::Error), 1) << "prefix of " << length << " bytes";
    }
    eng::LogCapture log;
    const SaveReadResult<AnySaveRecord> withoutEnd = SaveRecordCodec::DecodeAny(std::span(bin).first(bin.size() - 1));
    ASSERT_EQ(withoutEnd.status, SaveReadStatus::Recovered) << withoutEnd.error;
    EXPECT_TRUE(*withoutEnd.record == *SaveRecordCodec::DecodeAny(bin).record);
    EXPECT_TRUE(read(std::span(bin).first(bin.size() - 1)));
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 1);
}

TEST_P(SaveFixtureTest, AsAnotherRecordTypeItGivesNothingAndLogsNothing) {
    const std::vector<std::uint8_t> bin = Bin();
    for (std::size_t i = 0; i < AllTypedReads().size(); ++i) {
        eng::LogCapture log;
        const bool got = AllTypedReads()[i](bin);
        if (i == GetParam().typeIndex) {
            EXPECT_TRUE(got);
        } else {
            EXPECT_FALSE(got) << "read as record type " << i;
        }
        EXPECT_TRUE(log.Entries().empty()) << "read as record type " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(PlatformFiles, SaveFixtureTest, ::testing::ValuesIn(kFixtures),
                         [](const auto& info) { return std::string(info.param.record); });

}  // namespace
}  // namespace game::test

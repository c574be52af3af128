// A save file damaged only after its last whole record still gives every value it holds; damage
// that loses a value is refused as before.

#include "SaveTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace game::test {
namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<std::uint8_t>;

Bytes WithoutEnd(Bytes b) {
    b.pop_back();
    return b;
}
Bytes Appended(Bytes b, std::initializer_list<std::uint8_t> tail) {
    b.insert(b.end(), tail);
    return b;
}

struct Damage {
    const char* name;
    std::function<Bytes(const Bytes&)> apply;
    SaveReadStatus status;
    const char* reason;
};

void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

const Damage kDamages[] = {
    {"EndMarkerLost", [](const Bytes& b) { return WithoutEnd(b); }, SaveReadStatus::Recovered, "unexpected end of data"},
    {"EndMarkerGarbled", [](const Bytes& b) { return Appended(WithoutEnd(b), {0x63}); }, SaveReadStatus::Recovered,
     "unexpected record type 99"},
    // A string record nobody refers to, cut off in its text.
    {"BrokenRecordAfterTheLast", [](const Bytes& b) { return Appended(WithoutEnd(b), {0x06, 0x50, 0, 0, 0, 0x05, 'a'}); },
     SaveReadStatus::Recovered, "unexpected end of data"},
    {"WholeSpareRecordThenCut", [](const Bytes& b) { return Appended(WithoutEnd(b), {0x06, 0x50, 0, 0, 0, 0x01, 'a'}); },
     SaveReadStatus::Recovered, "unexpected end of data"},
    // The last record of a platform file is one that an earlier record refers to.
    {"CutInTheLastRecord", [](const Bytes& b) { return Bytes(b.begin(), b.end() - 3); }, SaveReadStatus::Unreadable,
     "unexpected end of data"},
    {"FirstRecordGarbled",
     [](const Bytes& b) {
         Bytes garbled = b;
         garbled[17] = 0x63;  // the tag right after the header
         return garbled;
     },
     SaveReadStatus::Unreadable, "unexpected record type 99 at byte 17"},
};

class SaveRecoveryTest : public ::testing::TestWithParam<Damage> {};

TEST_P(SaveRecoveryTest, KeepsEveryValueOnlyWhenAllWereRead) {
    for (const char* file : {"ItemDataPath.bin", "LevelDataPath.bin", "TimeScheduleClock.bin", "tmp_all_data.bin"}) {
        const Bytes intact = ReadBytes(FixturePath(file));
        const SaveReadResult<AnySaveRecord> read = SaveRecordCodec::DecodeAny(GetParam().apply(intact));
        ASSERT_EQ(read.status, GetParam().status) << file << ": " << read.error;
        EXPECT_NE(read.error.find(GetParam().reason), std::string::npos) << file << ": " << read.error;
        if (read.status == SaveReadStatus::Recovered) {
            ASSERT_TRUE(read.record) << file;
            EXPECT_TRUE(*read.record == *SaveRecordCodec::DecodeAny(intact).record) << file;
        } else {
            EXPECT_FALSE(read.record) << file;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Damages, SaveRecoveryTest, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

class SaveRecoveryFileTest : public ::testing::Test {
protected:
    // The kept damaged copies: every file beside NAME whose name starts with NAME.corrupt.
    [[nodiscard]] std::vector<Bytes> KeptCopies(const std::string& name) const {
        std::vector<Bytes> copies;
        for (const auto& entry : fs::directory_iterator(folder.Path())) {
            if (entry.path().filename().string().starts_with(name + ".corrupt")) copies.push_back(ReadBytes(entry.path().string()));
        }
        return copies;
    }

    PersistentTempFolder folder;
};

// The game keeps the player's inventory, the damaged file is kept aside and a sound one holding the
// same values takes its place, so the next start reads it cleanly.
TEST_F(SaveRecoveryFileTest, AFileThatLostItsEndKeepsItsValuesAndIsRewritten) {
    const QuietLog quiet;
    const Bytes intact = ReadBytes(FixturePath("ItemDataPath.bin"));
    const ItemData expected = *SaveRecordCodec::Decode<ItemData>(intact).record;
    const Bytes damaged = WithoutEnd(intact);
    WriteBytes(folder.File("ItemDataPath"), damaged);

    eng::LogCapture log;
    const std::optional<ItemData> read = DataPersistent::ReadDataExist<ItemData>("ItemDataPath", true);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, expected);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Reading " + folder.File("ItemDataPath") + " failed: "));
    EXPECT_EQ(KeptCopies("ItemDataPath"), std::vector<Bytes>{damaged});

    const SaveReadResult<ItemData> again = SaveRecordCodec::Decode<ItemData>(ReadBytes(folder.File("ItemDataPath")));
    EXPECT_EQ(again.status, SaveReadStatus::Ok) << again.error;
    EXPECT_EQ(again.record, expected);
}

}  // namespace
}  // namespace game::test

// Saving, loading and deleting save files in the persistent folder, and what happens to the old
// file when a save or a load goes wrong.

#include "SaveTestSupport.h"
#include "game/data/SaveFile.h"
#include "game/data/SaveHealth.h"

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <sstream>
#include <sys/resource.h>

namespace game::test {
namespace {

namespace fs = std::filesystem;

// Gives each test its own folder as the persistent data path. That path is static state shared by
// the whole process, so it is put back after each test.
class DataPersistentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be read before the next line replaces it, or TearDown would restore the test's own
        // folder.
        previousFolder = DataPersistent::PersistentDataPath();
        DataPersistent::SetPersistentDataPath(folder.Path());
    }
    // Runs before the members are destroyed, so the shared path stops naming the folder while the
    // TempFolder still exists.
    void TearDown() override { DataPersistent::SetPersistentDataPath(previousFolder); }

    // A record with one known amount, so that two saves can be told apart by their coins.
    static ItemData Inventory(std::int32_t coins) {
        ItemData d;
        d.datas->Set(ItemID::Coin, coins);
        return d;
    }

    TempFolder folder;
    std::string previousFolder;
};

TEST_F(DataPersistentTest, SavesAndReadsBackInThePersistentFolder) {
    eng::LogCapture log;
    ASSERT_TRUE(DataPersistent::SaveData("ItemDataPath", Inventory(1250), true));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "Saving " + folder.File("ItemDataPath") + " success!"));
    // The temporary name beside the target must be gone once the save has succeeded.
    EXPECT_FALSE(fs::exists(folder.File("ItemDataPath.tmp")));
    const std::optional<ItemData> read = DataPersistent::ReadDataExist<ItemData>("ItemDataPath", true);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, Inventory(1250));
}

// The last argument chooses how a path is read: true puts the persistent folder in front, false
// takes the path unchanged. Saving and reading must agree on it to meet at the same file.
TEST_F(DataPersistentTest, APathOutsideTheFolderIsUsedAsItIs) {
    const std::string elsewhere = folder.File("elsewhere.bin");
    ASSERT_TRUE(DataPersistent::SaveData(elsewhere, SettingData{}, false));
    EXPECT_EQ(DataPersistent::ReadDataExist<SettingData>(elsewhere, false), SettingData{});
    EXPECT_EQ(DataPersistent::FullPath("SettingDataPath", true), folder.Path() + "/SettingDataPath");
    EXPECT_EQ(DataPersistent::FullPath("x/y", false), "x/y");
}

// Null can arrive as a literal, a typed pointer or an empty optional. Each form returns false,
// logs nothing and keeps the 5 coins already on disk.
TEST_F(DataPersistentTest, ANullRecordLeavesTheFileAlone) {
    ASSERT_TRUE(DataPersistent::SaveData("ItemDataPath", Inventory(5), true));
    eng::LogCapture log;
    // A bare nullptr has no record type to deduce, so the type is spelled out.
    EXPECT_FALSE(DataPersistent::SaveData<ItemData>("ItemDataPath", nullptr, true));
    ItemData* none = nullptr;
    EXPECT_FALSE(DataPersistent::SaveData("ItemDataPath", none, true));
    EXPECT_FALSE(DataPersistent::SaveData("ItemDataPath", std::optional<ItemData>(), true));
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(DataPersistent::ReadDataExist<ItemData>("ItemDataPath", true), Inventory(5));

    ItemData changed = Inventory(6);
    // A pointer that is not null saves the record it points to: the file goes from 5 coins to 6.
    EXPECT_TRUE(DataPersistent::SaveData("ItemDataPath", &changed, true));
    EXPECT_EQ(DataPersistent::ReadDataExist<ItemData>("ItemDataPath", true), Inventory(6));
}

TEST_F(DataPersistentTest, AMissingFileGivesNothingAndSaysSo) {
    eng::LogCapture log;
    EXPECT_FALSE(DataPersistent::ReadDataExist<LevelDatas>("LevelDataPath", true));
    EXPECT_TRUE(log.Contains("Reading " + folder.File("LevelDataPath") + " failed: no such file"));
    // With no file there is nothing to keep aside, so no copy may appear.
    EXPECT_FALSE(fs::exists(folder.File("LevelDataPath.corrupt")));
}

// The player's progress in a damaged file is kept aside before the defaults are written over it,
// and a second damage never replaces the first copy.
TEST_F(DataPersistentTest, AnUnreadableFileIsKeptAsCorruptEveryGeneration) {
    const QuietLog quiet;
    const std::vector<std::uint8_t> first = {0x00, 0x01, 0x02};
    WriteBytes(folder.File("ItemDataPath"), first);
    {
        // The scope limits this capture to the first read, so the count of one error belongs to
        // that read alone.
        eng::LogCapture log;
        EXPECT_FALSE(DataPersistent::ReadDataExist<ItemData>("ItemDataPath", true));
        EXPECT_EQ(log.Count(eng::LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Reading " + folder.File("ItemDataPath") + " failed: "));
    }
    EXPECT_EQ(ReadBytes(folder.File("ItemDataPath.corrupt")), first);
    // The damaged file is moved, not copied. Its name is free again, which lets the save below go
    // through.
    EXPECT_FALSE(fs::exists(folder.File("ItemDataPath")));

    ASSERT_TRUE(DataPersistent::SaveData("ItemDataPath", ItemData{}, true));
    const std::vector<std::uint8_t> fixture = ReadBytes(FixturePath("ItemDataPath.bin"));
    // A real save cut to its first 100 bytes, so the damage starts only after a valid beginning.
    // The fixture must be at least that long.
    const std::vector<std::uint8_t> truncated(fixture.begin(), fixture.begin() + 100);
    WriteBytes(folder.File("ItemDataPath"), truncated);
    EXPECT_FALSE(DataPersistent::ReadDataExist<ItemData>("ItemDataPath", true));
    EXPECT_EQ(ReadBytes(folder.File("ItemDataPath.corrupt")), first);
    // The second damaged file takes the next number because ".corrupt" is in use, and the first
    // copy keeps its bytes.
    EXPECT_EQ(ReadBytes(folder.File("ItemDataPath.corrupt.2")), truncated);
    EXPECT_FALSE(fs::exists(folder.File("ItemDataPath.corrupt.corrupt")));
    EXPECT_TRUE(DataPersistent::SaveData("ItemDataPath", ItemData{}, true));
}

// When no further copy can be kept, the damaged file itself stays and nothing is saved over it.
TEST_F(DataPersistentTest, ADamagedFileWithNoRoomForACopyStaysPut) {
    const QuietLog quiet;
    // Takes every name a damaged copy could get, from 1 up to and including the maximum, so the
    // read below finds none free.
    for (int number = 1; number <= SaveFile::kMaxDamagedCopies; ++number)
        WriteBytes(SaveFile::DamagedCopyPath(folder.File("SettingDataPath"), number), std::vector<std::uint8_t>{1});
    const std::vector<std::uint8_t> damaged = {0x00, 0x09};
    WriteBytes(folder.File("SettingDataPath"), damaged);
    eng::LogCapture log;
    EXPECT_FALSE(DataPersistent::ReadDataExist<SettingData>("SettingDataPath", true));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Keeping " + folder.File("SettingDataPath") + " aside failed"));
    // Saving here would destroy the only copy of the damaged bytes, so the save is refused and the
    // file is compared unchanged afterwards.
    EXPECT_FALSE(DataPersistent::SaveData("SettingDataPath", SettingData{}, true));
    EXPECT_EQ(ReadBytes(folder.File("SettingDataPath")), damaged);
    EXPECT_TRUE(SaveHealth::AnySaveFailed());
}

// An empty file counts as damaged, not as missing: it gives one error and is kept aside as
// ".corrupt".
TEST_F(DataPersistentTest, AnEmptyFileIsUnreadable) {
    const QuietLog quiet;
    WriteBytes(folder.File("SettingDataPath"), {});
    eng::LogCapture log;
    EXPECT_FALSE(DataPersistent::ReadDataExist<SettingData>("SettingDataPath", true));
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 1);
    EXPECT_TRUE(fs::exists(folder.File("SettingDataPath.corrupt")));
}

// The file is intact but holds a SettingData where an ItemData is asked for. That is not damage,
// so the read returns nothing without logging and leaves the file under its own name.
TEST_F(DataPersistentTest, AFileOfAnotherRecordGivesNothingQuietlyAndStaysPut) {
    ASSERT_TRUE(DataPersistent::SaveData("ItemDataPath", SettingData{}, true));
    eng::LogCapture log;
    EXPECT_FALSE(DataPersistent::ReadDataExist<ItemData>("ItemDataPath", true));
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_TRUE(fs::exists(folder.File("ItemDataPath")));
    EXPECT_FALSE(fs::exists(folder.File("ItemDataPath.corrupt")));
}

TEST_F(DataPersistentTest, ClearingDeletesAndAMissingFileIsNoError) {
    ASSERT_TRUE(DataPersistent::SaveData("UserProfileManagerDataPath", UserProfile{}, true));
    eng::LogCapture log;
    DataPersistent::ClearData("UserProfileManagerDataPath", true);
    EXPECT_FALSE(fs::exists(folder.File("UserProfileManagerDataPath")));
    // The file is already gone here, so this second call covers the missing case, and the log must
    // stay empty after both.
    DataPersistent::ClearData("UserProfileManagerDataPath", true);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(DataPersistentTest, AFirstSaveCreatesTheFolder) {
    // Neither "new" nor "deeper" exists yet, so the save has to create both levels.
    DataPersistent::SetPersistentDataPath(folder.File("new/deeper"));
    EXPECT_TRUE(DataPersistent::SaveData("SettingDataPath", SettingData{}, true));
    EXPECT_TRUE(fs::exists(folder.File("new/deeper/SettingDataPath")));
}

// A save that cannot even start (here the temporary name is taken by a folder) changes nothing.
TEST_F(DataPersistentTest, ASaveThatCannotStartLeavesTheOldFile) {
    const QuietLog quiet;
    ASSERT_TRUE(DataPersistent::SaveData("ItemDataPath", Inventory(7), true));
    const std::vector<std::uint8_t> before = ReadBytes(folder.File("ItemDataPath"));
    // A folder cannot be opened for writing as a file, so the save fails before it has written a
    // byte.
    fs::create_directory(folder.File("ItemDataPath.tmp"));
    eng::LogCapture log;
    EXPECT_FALSE(DataPersistent::SaveData("ItemDataPath", Inventory(99), true));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Saving " + folder.File("ItemDataPath") + " failed: "));
    EXPECT_EQ(ReadBytes(folder.File("ItemDataPath")), before);
}

// A save that fails halfway (the file-size limit stands in for a full disk) leaves the old file
// whole and no temporary file behind.
TEST_F(DataPersistentTest, ASaveThatFailsHalfwayLeavesTheOldFileWhole) {
    const QuietLog quiet;
    ASSERT_TRUE(DataPersistent::SaveData("ItemDataPath", Inventory(7), true));
    const std::vector<std::uint8_t> before = ReadBytes(folder.File("ItemDataPath"));
    // The 2000 entries must encode to more than the limit set below, which is the size of the
    // small save plus 64 bytes. Otherwise the save would succeed and test nothing.
    ItemData big;
    for (std::int32_t i = 0; i < 2000; ++i) big.datas->Set(static_cast<ItemID>(i), i);

    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    // Going over the file-size limit raises SIGXFSZ, which ends the process by default. When it is
    // ignored, the write returns an error that the save can handle.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = previous;
    // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise the
    // soft one again afterwards.
    limited.rlim_cur = before.size() + 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    eng::LogCapture log;
    // The result is only stored here. The limit and the signal handler are put back before
    // anything is checked, so they do not affect the checks or later tests.
    const bool saved = DataPersistent::SaveData("ItemDataPath", big, true);
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(saved);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "cannot write"));
    EXPECT_EQ(ReadBytes(folder.File("ItemDataPath")), before);
    EXPECT_FALSE(fs::exists(folder.File("ItemDataPath.tmp")));
}

// The same bytes must give equal records whether they come as a span or as a stream handed over by
// unique_ptr.
TEST_F(DataPersistentTest, ReadsFromAStreamAndFromBytes) {
    const std::vector<std::uint8_t> bin = ReadBytes(FixturePath("tmp_all_data.bin"));
    const std::optional<UserDataStructure> fromBytes = DataPersistent::ReadDataExist<UserDataStructure>(std::span(bin));
    ASSERT_TRUE(fromBytes);
    auto stream = std::make_unique<std::istringstream>(std::string(bin.begin(), bin.end()));
    EXPECT_EQ(DataPersistent::ReadDataExist<UserDataStructure>(std::move(stream)), fromBytes);

    const QuietLog quiet;
    eng::LogCapture log;
    // The first 50 bytes only, so the stream ends in the middle of the record.
    auto broken = std::make_unique<std::istringstream>(std::string(bin.begin(), bin.begin() + 50));
    EXPECT_FALSE(DataPersistent::ReadDataExist<UserDataStructure>(std::move(broken)));
    // A stream has no path to name, so the message speaks of save data in general.
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Reading save data failed: "));
}

// Stands in for the engine's picture: a PNG is its bytes, and loading takes them back.
class FakePicture {
public:
    // Only the first byte and the length matter to LoadImage; the other bytes show that the
    // content comes back unchanged.
    static constexpr std::array<std::uint8_t, 7> kPng = {0x89, 'P', 'N', 'G', 1, 2, 3};

    // The pixels are the same for every size, so two pictures can be compared by bytes alone.
    FakePicture(int w, int h) : width(w), height(h), pixels(kPng.begin(), kPng.end()) {}
    [[nodiscard]] std::vector<std::uint8_t> EncodeToPNG() const { return pixels; }
    bool LoadImage(std::span<const std::uint8_t> bytes) {
        // Refuses fewer than four bytes or a wrong first byte, and leaves the old pixels untouched
        // when it does.
        if (bytes.size() < 4 || bytes[0] != 0x89) return false;
        pixels.assign(bytes.begin(), bytes.end());
        return true;
    }

    int width;
    int height;
    std::vector<std::uint8_t> pixels;
};

TEST_F(DataPersistentTest, SavesAndReadsThePicture) {
    eng::LogCapture log;
    ASSERT_TRUE(DataPersistent::SaveTexture2D("FacebookUserAvatarPath", FakePicture(180, 180), true));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "Saving " + folder.File("FacebookUserAvatarPath") + " success!"));
    const std::unique_ptr<FakePicture> read = DataPersistent::ReadTexture2D<FakePicture>("FacebookUserAvatarPath", 180, 180, true);
    ASSERT_TRUE(read);
    // The size comes from the arguments of the read, since the saved bytes hold none.
    EXPECT_EQ(read->width, 180);
    // Any FakePicture holds the expected bytes, so the 1 by 1 size here does not matter.
    EXPECT_EQ(read->pixels, FakePicture(1, 1).pixels);
}

TEST_F(DataPersistentTest, APictureThatDoesNotDecodeGivesNothingAndSaysSo) {
    const QuietLog quiet;
    // Four bytes pass the length check, so the picture is refused for its first byte, 'n' instead
    // of 0x89.
    WriteBytes(folder.File("FacebookUserAvatarPath"), std::vector<std::uint8_t>{'n', 'o', 'p', 'e'});
    eng::LogCapture log;
    EXPECT_FALSE(DataPersistent::ReadTexture2D<FakePicture>("FacebookUserAvatarPath", 180, 180, true));
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 1);
    // A picture that was never saved gives null as well. It is read after the error count, so it
    // does not affect that check.
    EXPECT_FALSE(DataPersistent::ReadTexture2D<FakePicture>("Nothing", 180, 180, true));
}

}  // namespace
}  // namespace game::test

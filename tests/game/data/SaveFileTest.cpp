// Whole-file reads and writes of save files: what lands in a save file's place, the size limit
// both ways, and the damaged copies kept beside a file.

#include "SaveTestSupport.h"
#include "game/data/SaveFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace game::test {
namespace {

namespace fs = std::filesystem;

// Reads `path` on another thread and gives up after a bound no working read comes near; a read
// still stuck then is let go by opening the FIFO's other end, so the test fails instead of hanging.
SaveFile::ReadStatus ReadWithinBound(const std::string& path, std::string& error) {
    auto read = std::async(std::launch::async, [path] {
        std::vector<std::uint8_t> bytes;
        std::string reason;
        const SaveFile::ReadStatus status = SaveFile::ReadAll(path, bytes, reason);
        return std::make_pair(status, reason);
    });
    if (read.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
        const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
        const auto late = read.get();
        if (writer >= 0) ::close(writer);
        ADD_FAILURE() << "the read of " << path << " waited for a writer";
        error = late.second;
        return late.first;
    }
    const auto done = read.get();
    error = done.second;
    return done.first;
}

// Nothing that is not a plain file of a sane size is read, and nothing makes the read wait.
TEST(SaveFileTest, RefusesAtOnceWhatIsNotAPlainFileOfASaneSize) {
    const TempFolder folder;
    struct Case {
        const char* name;
        void (*make)(const std::string& path);
        const char* reason;
    };
    const Case cases[] = {
        {"folder", [](const std::string& p) { fs::create_directory(p); }, "not a regular file"},
        {"fifo", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "not a regular file"},
        {"huge", [](const std::string& p) { WriteBytes(p, {}); fs::resize_file(p, SaveFile::kMaxSize + 1); },
         "file too large"},
    };
    for (const Case& c : cases) {
        const std::string path = folder.File(c.name);
        c.make(path);
        std::string error;
        EXPECT_EQ(ReadWithinBound(path, error), SaveFile::ReadStatus::Failed) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
    std::string error;
    EXPECT_EQ(ReadWithinBound(folder.File("nothing"), error), SaveFile::ReadStatus::Missing);
}

// The writer keeps to the reader's limit: what it writes can always be read back, and a larger
// file is refused with the old one left as it was.
TEST(SaveFileTest, WritesUpToTheReadLimitAndRefusesMore) {
    const TempFolder folder;
    const std::string path = folder.File("ItemDataPath");
    const std::vector<std::uint8_t> old = {1, 2, 3};
    std::string error;
    ASSERT_TRUE(SaveFile::WriteAtomically(path, old, error)) << error;

    std::vector<std::uint8_t> tooBig(SaveFile::kMaxSize + 1, 0x5a);
    EXPECT_FALSE(SaveFile::WriteAtomically(path, tooBig, error));
    EXPECT_NE(error.find("limit"), std::string::npos) << error;
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_FALSE(fs::exists(path + ".tmp"));

    tooBig.pop_back();
    ASSERT_TRUE(SaveFile::WriteAtomically(path, tooBig, error)) << error;
    std::vector<std::uint8_t> read;
    EXPECT_EQ(SaveFile::ReadAll(path, read, error), SaveFile::ReadStatus::Ok) << error;
    EXPECT_EQ(read.size(), SaveFile::kMaxSize);
}

// Each damage is kept under a name of its own; once every name is taken the file stays put.
TEST(SaveFileTest, KeepsEveryDamagedCopyUpToTheCapAndNeverReplacesOne) {
    const TempFolder folder;
    const std::string path = folder.File("LevelDataPath");
    for (int number = 1; number <= SaveFile::kMaxDamagedCopies; ++number) {
        WriteBytes(path, std::vector<std::uint8_t>(static_cast<std::size_t>(number), static_cast<std::uint8_t>(number)));
        std::string keptAs, error;
        ASSERT_TRUE(SaveFile::KeepDamaged(path, keptAs, error)) << number << ": " << error;
        EXPECT_EQ(keptAs, SaveFile::DamagedCopyPath(path, number));
        EXPECT_FALSE(fs::exists(path));
    }
    EXPECT_EQ(SaveFile::DamagedCopyPath(path, 1), path + ".corrupt");
    EXPECT_EQ(SaveFile::DamagedCopyPath(path, 2), path + ".corrupt.2");

    const std::vector<std::uint8_t> latest = {0xee};
    WriteBytes(path, latest);
    std::string keptAs, error;
    EXPECT_FALSE(SaveFile::KeepDamaged(path, keptAs, error));
    EXPECT_NE(error.find("kept already"), std::string::npos) << error;
    EXPECT_EQ(ReadBytes(path), latest);
    for (int number = 1; number <= SaveFile::kMaxDamagedCopies; ++number) {
        EXPECT_EQ(ReadBytes(SaveFile::DamagedCopyPath(path, number)),
                  std::vector<std::uint8_t>(static_cast<std::size_t>(number), static_cast<std::uint8_t>(number)));
    }

    // A copy the player removed frees its name again.
    fs::remove(SaveFile::DamagedCopyPath(path, 3));
    ASSERT_TRUE(SaveFile::KeepDamaged(path, keptAs, error)) << error;
    EXPECT_EQ(ReadBytes(SaveFile::DamagedCopyPath(path, 3)), latest);
}

}  // namespace
}  // namespace game::test

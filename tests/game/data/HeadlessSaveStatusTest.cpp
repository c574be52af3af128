// A headless run has no player to tell about a failed save, so its exit status says it: the real
// executable, once with a save folder that works and once with one where every item save fails.

#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

struct GameRun {
    int status = -1;
    std::string log;
};

GameRun Headless(const fs::path& dataDir, const fs::path& logFile) {
    const std::string command = "SDL_AUDIODRIVER=dummy LSAN_OPTIONS=suppressions=" + std::string(PRANKSTER_SOURCE_DIR) +
                                "/tests/lsan.supp:print_suppressions=0 '" + PRANKSTER_EXECUTABLE +
                                "' --headless --frames 5 --data-dir '" + dataDir.string() + "' > '" + logFile.string() +
                                "' 2>&1";
    const int raw = std::system(command.c_str());
    std::ifstream in(logFile);
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}};
}

TEST(HeadlessSaveStatus, AHeadlessRunWithAFailedSaveEndsWithStatusOne) {
    const testing_support::TempDir dir;
    const fs::path good = dir.path() / "good";
    const GameRun fine = Headless(good, dir.path() / "good.log");
    EXPECT_EQ(fine.status, 0) << fine.log;
    EXPECT_TRUE(fs::exists(good / "ItemDataPath"));

    // The temporary name of the item file is taken by a folder, so every item save fails.
    const fs::path bad = dir.path() / "bad";
    fs::create_directories(bad / "ItemDataPath.tmp");
    const GameRun failed = Headless(bad, dir.path() / "bad.log");
    EXPECT_EQ(failed.status, 1) << failed.log;
    EXPECT_NE(failed.log.find("could not be saved"), std::string::npos) << failed.log;
    EXPECT_TRUE(fs::exists(bad / "LevelDataPath")) << "the other saves still work";
}

}  // namespace

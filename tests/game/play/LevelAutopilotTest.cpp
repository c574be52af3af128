// `prankster --level N --autopilot` as a script runs it: the built-in player plays the game scene,
// the run stops when the game is over and its status says whether the level was won.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>

#include "tests/support/TestWorld.h"

namespace {

struct PilotRun {
    int status = -1;
    std::string log;
};

PilotRun Play(const std::filesystem::path& dir, const std::string& args) {
    const std::string log = (dir / "log.txt").string();
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy '" +
                                std::string(PRANKSTER_EXECUTABLE) + "' --headless " + args + " --data-dir '" +
                                (dir / "data").string() + "' > '" + log + "' 2>&1 < /dev/null";
    const int raw = std::system(command.c_str());
    std::ifstream in(log);
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, {std::istreambuf_iterator<char>(in), {}}};
}

// Whether every line is in the log, in the order given.
::testing::AssertionResult InOrder(const std::string& log, std::initializer_list<const char*> lines) {
    size_t from = 0;
    for (const char* line : lines) {
        const size_t at = log.find(line, from);
        if (at == std::string::npos) return ::testing::AssertionFailure() << "no \"" << line << "\" after offset " << from;
        from = at;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace

// Out of frames before the game is over is no win: the result says so and the status fails.
TEST(LevelAutopilot, ALevelLeftUnfinishedIsAFailedRun) {
    testing_support::TempDir dir;
    const PilotRun run = Play(dir.path(), "--level 1 --autopilot --frames 30");
    EXPECT_EQ(run.status, 1) << run.log;
    EXPECT_NE(run.log.find("result: level=1 outcome=timeout"), std::string::npos) << run.log;
}

// A run of levels goes on through the win popup to the next level, as a player taps on, and
// writes one result line per level; the next start picks up after the last level won.
TEST(LevelAutopilot, ARunOfLevelsGoesOnAfterEachWinAndEndsWonOnlyWhenEveryLevelIs) {
    testing_support::TempDir dir;
    const PilotRun run = Play(dir.path(), "--level 1 --levels 2 --autopilot --seed 3 --frames 20000");
    EXPECT_EQ(run.status, 0) << run.log;
    // The first level's tutorial ends on a free offer the level waits for: the autopilot takes it.
    EXPECT_TRUE(InOrder(run.log, {"Booster: InvisibleMan granted (free offer)", "result: level=1 outcome=won",
                                  "result: level=2 outcome=won"}))
        << run.log;
    EXPECT_EQ(run.log.find("result: level=3"), std::string::npos) << "two levels asked for, two played";

    // Without --level the run starts from the saved level: the one after the last win.
    const PilotRun next = Play(dir.path(), "--levels 1 --autopilot --seed 3 --frames 20000");
    EXPECT_EQ(next.status, 0) << next.log;
    EXPECT_NE(next.log.find("result: level=3 outcome=won"), std::string::npos) << next.log;

    // Out of frames in the second level: its timeout is the run's result.
    const PilotRun cut = Play(dir.path(), "--level 1 --levels 2 --autopilot --seed 3 --frames 2600");
    EXPECT_EQ(cut.status, 1) << cut.log;
    EXPECT_NE(cut.log.find("result: level=1 outcome=won"), std::string::npos) << cut.log;
    EXPECT_NE(cut.log.find("result: level=2 outcome=timeout"), std::string::npos) << cut.log;
}

// The headless demo's run: the arena comes between the second and the third level, and an ad may
// show over its result; the run goes through both, as a player taps on, and wins the third level.
TEST(LevelAutopilot, ARunThroughTheArenaAndAnAdReachesTheThirdLevel) {
    testing_support::TempDir dir;
    const PilotRun run = Play(dir.path(), "--level 1 --levels 3 --autopilot --seed 1 --frames 40000");
    EXPECT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(InOrder(run.log, {"result: level=2 outcome=won", "result: mode=arena", "result: level=3 outcome=won"}))
        << run.log;
}

TEST(LevelAutopilot, ARunOfLevelsWantsTheAutopilotAndACount) {
    for (const char* args : {"--level 1 --levels 0 --autopilot", "--level 1 --levels 2", "--levels 2 --mode arena --autopilot"}) {
        testing_support::TempDir dir;
        const PilotRun run = Play(dir.path(), args);
        EXPECT_EQ(run.status, 2) << args << "\n" << run.log;
        EXPECT_NE(run.log.find("--levels"), std::string::npos) << args << "\n" << run.log;
    }
}

// The physics phase is a sixth of a step from 0 to 5, and a recording, which keeps no phase, takes none.
TEST(LevelAutopilot, AStepPhaseIsASixthFromZeroToFiveAndNeverRecorded) {
    testing_support::TempDir dir;
    const std::string recording = (dir.path() / "run.jsonl").string();
    for (const std::string& args : {std::string("--level 1 --autopilot --step-phase 6 --frames 30"),
                                   std::string("--level 1 --autopilot --step-phase -1 --frames 30"),
                                   "--level 1 --step-phase 2 --frames 30 --record " + recording}) {
        const PilotRun run = Play(dir.path(), args);
        EXPECT_EQ(run.status, 2) << args << "\n" << run.log;
        EXPECT_NE(run.log.find("--step-phase"), std::string::npos) << args << "\n" << run.log;
    }
    const PilotRun run = Play(dir.path(), "--level 1 --autopilot --step-phase 5 --frames 30");
    EXPECT_NE(run.status, 2) << run.log;
    EXPECT_NE(run.log.find("result: level=1 outcome=timeout"), std::string::npos) << run.log;
}

// A level started from the command line on a fresh save is reached and played as that level: its
// win is recorded, and the next start goes on from the level after it.
TEST(LevelAutopilot, ALevelFromTheCommandLineRecordsItsOwnWin) {
    testing_support::TempDir dir;
    const PilotRun run = Play(dir.path(), "--level 2 --autopilot --seed 1 --frames 12000");
    EXPECT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(run.log.find("LevelData 1 null"), std::string::npos) << "the win of level 2 had no record to land in";
    const PilotRun next = Play(dir.path(), "--levels 1 --autopilot --seed 1 --frames 12000");
    EXPECT_NE(next.log.find("result: level=3 outcome=won"), std::string::npos) << next.log;
}

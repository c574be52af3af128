// The executables' command lines as a user meets them: exit statuses, refusals at start and the
// log lines that say where things go.

#include <gtest/gtest.h>

#include "tests/support/ProgramRun.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

using testing_support::ProgramRun;

// Gives each test its own temporary folder and runs the programs from there, so relative paths and
// saves land in a place that is removed afterwards.
class CommandLine : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "prankster-cli-XXXXXX").string();
        // mkdtemp writes the real name over the X characters in place, so the path is taken from
        // the pattern only after the call.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { fs::remove_all(folder); }

    // Runs `program args` from the test folder with `environment` prefixed (an `env` argument list).
    [[nodiscard]] ProgramRun Start(const std::string& program, const std::string& args,
                            const std::string& environment = "") const {
        return ProgramRun::Start(folder, program, args, environment);
    }
    [[nodiscard]] ProgramRun Game(const std::string& args, const std::string& environment = "") const {
        return Start(PRANKSTER_EXECUTABLE, args, environment);
    }
    // The quotes keep the path a single argument even if the temporary folder has a space in its
    // name.
    [[nodiscard]] std::string DataArg() const { return "--data-dir '" + (folder / "data").string() + "'"; }

    fs::path folder;
};

// No display at all, as on a server or in CI.
constexpr const char* kNoDisplay = "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER";

TEST_F(CommandLine, BadFlagsAreExitStatusTwoWithOneReason) {
    // This folder exists but holds nothing, while "missing" is never created, which gives two
    // different refusals for the assets flag.
    fs::create_directories(folder / "empty");
    struct Case {
        std::string args;
        std::string environment;
        std::string says;
    };
    // A row must break one rule only, or another refusal could answer first. The screenshot into a
    // folder that does not exist therefore runs with the offscreen driver, so that it is not
    // turned away for having no display.
    const Case cases[] = {
        {"--no-such-flag", "", "no-such-flag"},
        {"--frames -1", "", "--frames"},
        {"--frames many", "", "--frames"},
        {"--window 10x", "", "--window"},
        {"--headless --assets '" + (folder / "missing").string() + "'", "", "is not a folder"},
        {"--headless --assets '" + (folder / "empty").string() + "'", "", "no Resources folder"},
        {"--frames 1", kNoDisplay, "No display"},
        {"", kNoDisplay, "No display"},
        {"--screenshot '" + (folder / "nowhere" / "shot.png").string() + "'", "SDL_VIDEODRIVER=offscreen",
         (folder / "nowhere").string() + " does not exist"},
        {"--headless --screenshot shot.png", "", "use one or the other"},
        {"--headless --debug-panel", "", "--debug-panel draws over the window"},
        {"--cloud backup --debug-panel", "", "--debug-panel draws over the window"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = Game(DataArg() + " " + c.args, c.environment);
        // Expectations rather than assertions, so one wrong row does not hide the rows after it.
        EXPECT_EQ(run.status, 2) << c.args << "\n" << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << c.args << "\n" << run.output;
    }
}

TEST_F(CommandLine, HelpAndVersionSucceed) {
    for (const char* args : {"--help", "--version"}) {
        const ProgramRun run = Game(args);
        EXPECT_EQ(run.status, 0) << args << "\n" << run.output;
        EXPECT_FALSE(run.output.empty()) << args;
    }
}

TEST_F(CommandLine, AHeadlessRunSaysWhereSavesGo) {
    const ProgramRun given = Game(DataArg() + " --headless --frames 2", kNoDisplay);
    EXPECT_EQ(given.status, 0) << given.output;
    EXPECT_NE(given.output.find("Saves go to " + (folder / "data").string()), std::string::npos) << given.output;

    // With no home folder the saves land beside the working folder; the log still names the place.
    const ProgramRun homeless = Game("--headless --frames 2", "-u HOME -u XDG_DATA_HOME -u PRANKSTER_DATA_DIR");
    EXPECT_EQ(homeless.status, 0) << homeless.output;
    // The temporary folder may be reached through a symbolic link. The path is made canonical to
    // match a working folder reported with its links resolved.
    EXPECT_NE(homeless.output.find("Saves go to " + (fs::canonical(folder) / "prankster-data").string()),
              std::string::npos)
        << homeless.output;
}

// The enemy demo needs no frame count: it stops when its script is done and says so.
TEST_F(CommandLine, TheEnemyDemoEndsByItselfOnceThePlayerIsCaught) {
    const ProgramRun run = Game(DataArg() + " --headless --demo enemy", kNoDisplay);
    EXPECT_EQ(run.status, 0) << run.output;
    const size_t caught = run.output.find("Enemy demo: caught");
    ASSERT_NE(caught, std::string::npos) << run.output;
    // If the repair line is absent, find returns npos, the largest value, so this fails for a
    // missing line as well as for one that comes too late.
    EXPECT_LT(run.output.find("Enemy demo: repaired CayThong"), caught) << run.output;
    // The search begins at the caught line, so the closing line counts only when it follows.
    EXPECT_NE(run.output.find("Enemy demo: done", caught), std::string::npos) << run.output;
}

#ifdef PRANKSTER_NAVBAKE
// Built only when the build defines the baker's path. An empty command line is refused with the
// same status as an unknown flag, while asking for help succeeds.
TEST_F(CommandLine, TheNavBakerRefusesBadFlagsWithStatusTwo) {
    EXPECT_EQ(Start(PRANKSTER_NAVBAKE, "--no-such-flag").status, 2);
    EXPECT_EQ(Start(PRANKSTER_NAVBAKE, "").status, 2) << "the house is required";
    EXPECT_EQ(Start(PRANKSTER_NAVBAKE, "--help").status, 0);
}
#endif

}  // namespace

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

}  // namespace

// Out of frames before the game is over is no win: the result says so and the status fails.
TEST(LevelAutopilot, ALevelLeftUnfinishedIsAFailedRun) {
    testing_support::TempDir dir;
    const PilotRun run = Play(dir.path(), "--level 1 --autopilot --frames 30");
    EXPECT_EQ(run.status, 1) << run.log;
    EXPECT_NE(run.log.find("result: level=1 outcome=timeout"), std::string::npos) << run.log;
}

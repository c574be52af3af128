// `prankster --level N` as a user meets it: refused numbers, the result line, and the house drawn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>

#include "tests/support/OffscreenShot.h"
#include "tests/support/TestWorld.h"

namespace {

// Runs the built game as a separate process with no display and judges it by what a user could
// see: exit status, log text and drawn pixels. The first two tests go through Game, which starts a
// headless run in a temporary directory and returns its status with the whole log. The last test
// uses the offscreen helper instead, because it needs the picture as well as the status. A status
// of -1 means that no normal exit was seen.
struct GameRun {
    int status = -1;
    std::string log;
};

GameRun Game(const std::filesystem::path& dir, const std::string& args) {
    const std::string log = (dir / "log.txt").string();
    // The display variables are removed so that the run behaves the same on a desktop and on a
    // machine without a screen. The paths are in single quotes to survive spaces, while args is
    // left bare so that the shell splits it into separate options. Both output streams go to one
    // log, overwritten by the next run in the same directory.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy '" +
                                std::string(PRANKSTER_EXECUTABLE) + "' " + args + " --data-dir '" +
                                (dir / "data").string() + "' > '" + log + "' 2>&1 < /dev/null";
    const int raw = std::system(command.c_str());
    std::ifstream in(log);
    // std::system returns a wait status, not the exit code, so it has to be unpacked before a test
    // can compare it with 0 or 2.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, {std::istreambuf_iterator<char>(in), {}}};
}

}  // namespace

TEST(LevelDirectStart, ALevelBelowOneIsRefusedAsBadInput) {
    testing_support::TempDir dir;
    for (const char* level : {"0", "-2"}) {
        const GameRun run = Game(dir.path(), std::string("--headless --frames 5 --level ") + level);
        EXPECT_EQ(run.status, 2) << run.log;
        EXPECT_NE(run.log.find("--level wants a level number of 1 or more"), std::string::npos) << run.log;
        EXPECT_EQ(run.log.find("result:"), std::string::npos);
    }
}

TEST(LevelDirectStart, AHeadlessLevelEndsWithItsResultLine) {
    testing_support::TempDir dir;
    const struct {
        const char* level;
        // The expected text stops at "game_seconds=", since the find is a substring match and the
        // time itself is left open.
        const char* line;
    } cases[] = {{"2", "result: level=2 outcome=timeout pranks=0/3 game_seconds="},
                 {"40", "result: level=40 outcome=timeout pranks=0/3 game_seconds="}};  // past the last house
    for (const auto& c : cases) {
        const GameRun run = Game(dir.path(), std::string("--headless --frames 30 --level ") + c.level);
        EXPECT_EQ(run.status, 0) << run.log;
        EXPECT_NE(run.log.find(c.line), std::string::npos) << run.log;
        EXPECT_EQ(run.log.find("Khong co prefab level"), std::string::npos) << run.log;
        EXPECT_EQ(run.log.find("Navmesh Data Cannot Null!"), std::string::npos) << run.log;
    }
}

// The flat seen whole from its full-map position: the background round it, the house in the middle.
TEST(LevelDirectStart, TheFirstHouseIsDrawnInTheMiddleOfTheBackground) {
    testing_support::TempDir dir;
    const auto run = testing_support::RunOffscreen(PRANKSTER_EXECUTABLE, PRANKSTER_SOURCE_DIR,
                                                   "--level 1 --window 540x960 --frames 3", dir.path());
    ASSERT_EQ(run.status, 0) << "prankster failed; its log is " << (dir.path() / "log.txt");
    ASSERT_FALSE(run.image.empty());
    const glm::ivec3 background{255, 204, 102};  // the flat's camera background (1, 0.8, 0.4)
    // Signed vectors let the difference go below zero before abs. Each channel may be off by 6, so
    // a green of 198 to 210 still matches 204, and one channel outside its range fails the whole
    // colour.
    const auto near = [](glm::ivec3 a, glm::ivec3 b) { return glm::all(glm::lessThanEqual(glm::abs(a - b), glm::ivec3(6))); };
    EXPECT_TRUE(near(run.image.AtViewport({0.02f, 0.98f}), background));
    EXPECT_TRUE(near(run.image.AtViewport({0.98f, 0.02f}), background));
    // The centre alone could be covered by something small; the point a quarter of the way in
    // shows that the house also has some width.
    EXPECT_FALSE(near(run.image.AtViewport({0.5f, 0.5f}), background));
    EXPECT_FALSE(near(run.image.AtViewport({0.25f, 0.5f}), background));
}

// The game screen as the executable draws the first house offscreen, upright and sideways: the
// prank counter's panel, the first prank icon of the list and the enemy badge's face and task icon.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/OffscreenShot.h"
#include "tests/support/TestWorld.h"

namespace {

// Runs the executable once for each window size and checks single pixels of the picture it leaves.
// A probe joins a viewport point with a colour test, and the tests accept wide ranges, so small
// shifts in shade do not matter. The probes are read only after the run has ended with status 0.
struct Probe {
    glm::vec2 at;  // viewport point, origin bottom-left
    const char* what;
    bool (*looks)(const glm::ivec3&);
};

bool Panel(const glm::ivec3& c) { return c.r > 90 && c.r < 135 && c.g > 75 && c.g < 115 && c.b > 50 && c.b < 90; }
// Pink and Red part at a blue of 110, which itself fits neither: (220, 100, 120) is pink, (220,
// 100, 100) is red.
bool Pink(const glm::ivec3& c) { return c.r > 200 && c.g < 140 && c.b > 110; }
bool Skin(const glm::ivec3& c) { return c.r > 200 && c.g > 150 && c.g < 200 && c.b > 80 && c.b < 140; }
bool Red(const glm::ivec3& c) { return c.r > 200 && c.g < 110 && c.b < 110; }

TEST(HudScreenshot, TheFirstHouseShowsItsCounterPrankListAndEnemyBadgeInBothOrientations) {
    struct Case {
        const char* window;
        std::vector<Probe> probes;
    };
    // The points differ because the pieces keep their distance from the edges, not their share of
    // the window. The counter's panel is probed about 40 pixels from the left and 35 from the top
    // in both: 0.074 * 540 and 0.042 * 960 are each about 40.
    const Case cases[] = {
        {"540x960",
         {{{0.074f, 0.963f}, "prank counter", Panel},
          {{0.444f, 0.870f}, "first prank icon", Pink},
          {{0.083f, 0.776f}, "enemy's face", Skin},
          {{0.204f, 0.771f}, "enemy's task", Red}}},
        {"960x540",
         {{{0.042f, 0.935f}, "prank counter", Panel},
          {{0.474f, 0.833f}, "first prank icon", Pink},
          {{0.0365f, 0.7185f}, "enemy's face", Skin},
          {{0.0781f, 0.700f}, "enemy's task", Red}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        const testing_support::TempDir dir;
        const auto run = testing_support::RunOffscreen(PRANKSTER_EXECUTABLE, PRANKSTER_SOURCE_DIR,
                                                       std::string("--level 1 --frames 400 --window ") + c.window,
                                                       dir.path());
        // A failed run ends the whole test, so no pixel is read from it and a later window is not
        // tried.
        ASSERT_EQ(run.status, 0) << "prankster failed; its log is " << (dir.path() / "log.txt");
        for (const Probe& p : c.probes) {
            const glm::ivec3 px = run.image.AtViewport(p.at);
            EXPECT_TRUE(p.looks(px)) << p.what << ": " << px.r << " " << px.g << " " << px.b;
        }
    }
}

}  // namespace

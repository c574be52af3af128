// The win popup as the executable draws it offscreen over the menu, upright and sideways: the
// cream panel, the red end of the multiplier bar and the green video offer over the dimmed menu.

#include <gtest/gtest.h>

#include "tests/support/OffscreenShot.h"
#include "tests/support/TestWorld.h"

namespace {

struct Probe {
    glm::vec2 at;  // viewport point, origin bottom-left
    const char* what;
    bool (*looks)(const glm::ivec3&);
};

bool Cream(const glm::ivec3& c) { return c.r > 230 && c.g > 220 && c.b > 180; }
bool Green(const glm::ivec3& c) { return c.g > 150 && c.g > c.r + 60 && c.g > c.b + 40; }
bool Red(const glm::ivec3& c) { return c.r > 180 && c.r > c.g + 80; }
bool Dimmed(const glm::ivec3& c) { return c.r < 90 && c.g < 110 && c.b < 130; }

TEST(EndPopupsScreenshot, TheWinPopupDrawsItsPanelBarAndOfferInBothOrientations) {
    struct Case {
        const char* window;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        {"540x960",
         {{{0.15f, 0.30f}, "panel", Cream},
          {{0.37f, 0.35f}, "video offer", Green},
          {{0.17f, 0.42f}, "bar's outer quarter", Red},
          {{0.03f, 0.03f}, "backdrop", Dimmed}}},
        {"960x540",
         {{{0.34f, 0.22f}, "panel", Cream},
          {{0.44f, 0.31f}, "video offer", Green},
          {{0.365f, 0.40f}, "bar's outer quarter", Red},
          {{0.10f, 0.50f}, "backdrop", Dimmed}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        const testing_support::TempDir dir;
        const auto run = testing_support::RunOffscreen(
            PRANKSTER_EXECUTABLE, PRANKSTER_SOURCE_DIR,
            std::string("--fast-start --popup PopupGameWin --frames 150 --window ") + c.window, dir.path());
        ASSERT_EQ(run.status, 0) << "prankster failed; its log is " << (dir.path() / "log.txt");
        for (const Probe& p : c.probes) {
            const glm::ivec3 px = run.image.AtViewport(p.at);
            EXPECT_TRUE(p.looks(px)) << p.what << ": " << px.r << " " << px.g << " " << px.b;
        }
    }
}

}  // namespace

// The testers' panel as the executable draws it offscreen over the menu: its dark window where
// it opens, the menu still showing beside it, and no panel unless it is asked for or F1 pressed.

#include <gtest/gtest.h>

#include "game/debug/DebugPanel.h"
#include "tests/support/OffscreenShot.h"
#include "tests/support/TestWorld.h"

namespace {

constexpr const char* kMenu = "--fast-start --window 540x960 --frames 150";

// A pixel well inside the panel's body, below its title bar (from the top-left corner).
glm::ivec3 InsidePanel(const testing_support::PngImage& image) {
    return image.Pixel(static_cast<int>(game::DebugPanel::kLeft + game::DebugPanel::kWidth / 2),
                       static_cast<int>(game::DebugPanel::kTop + game::DebugPanel::kHeight * 0.8f));
}

TEST(DebugPanelScreenshot, TheOpenPanelDrawsItsDarkWindowOverTheMenu) {
    const testing_support::TempDir dir;
    const auto run = testing_support::RunOffscreen(PRANKSTER_EXECUTABLE, PRANKSTER_SOURCE_DIR,
                                                   std::string(kMenu) + " --debug-panel", dir.path());
    ASSERT_EQ(run.status, 0) << "prankster failed; its log is " << (dir.path() / "log.txt");
    ASSERT_EQ(run.image.width, 540);
    const glm::ivec3 panel = InsidePanel(run.image);
    EXPECT_LT(panel.r, 60) << panel.r << " " << panel.g << " " << panel.b;
    EXPECT_LT(panel.b, 60) << "the panel hides the sky-blue menu behind it";
    const glm::ivec3 beside = run.image.AtViewport({0.95f, 0.5f});
    EXPECT_GT(beside.b, 180) << "the menu shows beside the panel";
}

TEST(DebugPanelScreenshot, WithoutTheFlagTheMenuIsDrawnAlone) {
    const testing_support::TempDir dir;
    const auto run = testing_support::RunOffscreen(PRANKSTER_EXECUTABLE, PRANKSTER_SOURCE_DIR, kMenu, dir.path());
    ASSERT_EQ(run.status, 0) << "prankster failed; its log is " << (dir.path() / "log.txt");
    const glm::ivec3 there = InsidePanel(run.image);
    EXPECT_GT(there.r + there.g + there.b, 300) << "the menu's light colours where the panel would be";
}

}  // namespace

// The menu as the executable draws it offscreen: known pixels of its background, the level card
// the play button and the settings button's cog.

#include <gtest/gtest.h>

#include "tests/support/OffscreenShot.h"
#include "tests/support/TestWorld.h"

namespace {

TEST(MenuScreenshot, TheMenuShowsItsCardAndTheGreenPlayButton) {
    const testing_support::TempDir dir;
    const auto run = testing_support::RunOffscreen(PRANKSTER_EXECUTABLE, PRANKSTER_SOURCE_DIR,
                                                   "--fast-start --window 540x960 --frames 150", dir.path());
    ASSERT_EQ(run.status, 0) << "prankster failed; its log is " << (dir.path() / "log.txt");
    ASSERT_EQ(run.image.width, 540);
    // Sky-blue background beside the card.
    const glm::ivec3 sky = run.image.AtViewport({0.05f, 0.5f});
    EXPECT_GT(sky.b, 180);
    EXPECT_GT(sky.b, sky.r + 60) << sky.r << " " << sky.g << " " << sky.b;
    // The cream level card.
    const glm::ivec3 card = run.image.AtViewport({0.2f, 0.5f});
    EXPECT_GT(card.r, 230);
    EXPECT_GT(card.g, 220) << card.r << " " << card.g << " " << card.b;
    // The play button, green, beside its caption.
    const glm::ivec3 play = run.image.AtViewport({0.25f, 0.24f});
    EXPECT_GT(play.g, 150);
    EXPECT_GT(play.g, play.r + 60) << play.r << " " << play.g << " " << play.b;
}

TEST(MenuScreenshot, TheSettingsButtonCarriesALightCogOnItsDarkDisc) {
    const testing_support::TempDir dir;
    const auto run = testing_support::RunOffscreen(PRANKSTER_EXECUTABLE, PRANKSTER_SOURCE_DIR,
                                                   "--fast-start --window 540x960 --frames 150", dir.path());
    ASSERT_EQ(run.status, 0) << "prankster failed; its log is " << (dir.path() / "log.txt");
    // The button sits at the top right; the cog's body is a ring around its middle, the disc shows
    // beyond the cog's teeth.
    const glm::ivec3 cog = run.image.AtViewport({0.918f, 0.953f});
    EXPECT_GT(cog.r, 150);
    EXPECT_GT(cog.b, 150) << cog.r << " " << cog.g << " " << cog.b;
    const glm::ivec3 disc = run.image.AtViewport({0.861f, 0.955f});
    EXPECT_LT(disc.r + disc.g + disc.b, 250) << disc.r << " " << disc.g << " " << disc.b;
}

TEST(MenuScreenshot, TheSettingsPopupDrawsOverTheDimmedMenu) {
    const testing_support::TempDir dir;
    const auto run = testing_support::RunOffscreen(
        PRANKSTER_EXECUTABLE, PRANKSTER_SOURCE_DIR, "--fast-start --popup PopupSetting --window 540x960 --frames 150",
        dir.path());
    ASSERT_EQ(run.status, 0) << "prankster failed; its log is " << (dir.path() / "log.txt");
    const glm::ivec3 dimmed = run.image.AtViewport({0.05f, 0.5f});
    EXPECT_LT(dimmed.b, 120) << "the backdrop darkens the menu";
    const glm::ivec3 panel = run.image.AtViewport({0.2f, 0.3f});
    EXPECT_GT(panel.r, 230) << panel.r << " " << panel.g << " " << panel.b;
}

}  // namespace

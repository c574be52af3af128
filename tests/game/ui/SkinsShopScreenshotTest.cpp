// The skins shop as the executable draws it offscreen over the menu: the worn skin's model on the
// turntable, its portrait in colour and the portraits of skins not owned in grey.

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/OffscreenShot.h"
#include "tests/support/TestWorld.h"

namespace {

[[nodiscard]] int Spread(const glm::ivec3& c) {
    return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
}

TEST(SkinsShopScreenshot, TheTurntableShowsTheWornModelAndLockedPortraitsAreGrey) {
    const testing_support::TempDir dir;
    const auto run = testing_support::RunOffscreen(
        PRANKSTER_EXECUTABLE, PRANKSTER_SOURCE_DIR, "--fast-start --popup PopupSkins --window 540x960 --frames 150",
        dir.path());
    ASSERT_EQ(run.status, 0) << "prankster failed; its log is " << (dir.path() / "log.txt");
    ASSERT_EQ(run.image.width, 540);
    // The turntable's light-blue stage beside the model.
    const glm::ivec3 stage = run.image.Pixel(81, 300);
    EXPECT_GT(stage.b, 200);
    EXPECT_GT(stage.b, stage.r + 60) << stage.r << " " << stage.g << " " << stage.b;
    // The model's shirt, drawn by the second camera over the interface, is no stage colour.
    const glm::ivec3 shirt = run.image.Pixel(270, 245);
    EXPECT_GT(std::abs(shirt.r - stage.r) + std::abs(shirt.g - stage.g), 80) << shirt.r << " " << shirt.g << " " << shirt.b;
    // The worn skin's portrait (first cell) is in colour; the next one, not owned, is grey.
    const glm::ivec3 owned = run.image.Pixel(90, 615);
    const glm::ivec3 locked = run.image.Pixel(200, 615);
    EXPECT_GT(Spread(owned), 60) << owned.r << " " << owned.g << " " << owned.b;
    EXPECT_LT(Spread(locked), 12) << locked.r << " " << locked.g << " " << locked.b;
}

}  // namespace

// The first house drawn offscreen by the real executable on both GL flavours: its floors show their
// pattern (the carpet's texels vary across a patch one flat colour filled before), still in the
// floor look's hue.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/support/OffscreenShot.h"
#include "tests/support/TestWorld.h"

namespace {

struct PatchStats {
    glm::vec3 mean{0.f};
    float spread = 0.f;  // standard deviation of the red channel
};

PatchStats Patch(const testing_support::PngImage& image, int x0, int y0, int size) {
    PatchStats s;
    double sum = 0, sumSq = 0;
    for (int y = y0; y < y0 + size; ++y)
        for (int x = x0; x < x0 + size; ++x) {
            const glm::ivec3 p = image.Pixel(x, y);
            s.mean += glm::vec3(p);
            sum += p.r;
            sumSq += double(p.r) * p.r;
        }
    const double n = double(size) * size;
    s.mean /= float(n);
    s.spread = float(std::sqrt(std::max(0.0, sumSq / n - (sum / n) * (sum / n))));
    return s;
}

TEST(TexturedHouseScreenshot, TheBedroomCarpetShowsItsPatternInItsColourOnBothGlFlavours) {
    for (const char* env : {"", "PRANKSTER_GLES=1"}) {
        SCOPED_TRACE(env);
        const testing_support::TempDir dir;
        const auto run = testing_support::RunOffscreen(PRANKSTER_EXECUTABLE, PRANKSTER_SOURCE_DIR,
                                                       "--level 1 --frames 120", dir.path(), env);
        ASSERT_EQ(run.status, 0);
        ASSERT_FALSE(run.image.empty());
        // A carpet patch between the bed and the chest of drawers, once the camera has settled on the player.
        const PatchStats carpet = Patch(run.image, 120, 310, 60);
        EXPECT_GT(carpet.spread, 2.f) << "the floor is one flat colour: its texture was not sampled";
        // The carpet look is a mauve: red and blue above green.
        EXPECT_GT(carpet.mean.r, carpet.mean.g + 10.f);
        EXPECT_GT(carpet.mean.b, carpet.mean.g + 10.f);
    }
}

}  // namespace

// The first level drawn offscreen by the real executable: the player throws a shadow on the
// bedroom carpet, through the light's shadow map on desktop GL and as a blob under the feet on
// GLES, while the carpet beside the player keeps its lit colour. The same frame drawn with shadows
// off shows the shadowed spot as light as its neighbour, so the darkness is the shadow's.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/OffscreenShot.h"
#include "tests/support/TestWorld.h"

namespace {

// Mean brightness (sum of the channels) of a square patch.
float Brightness(const testing_support::PngImage& image, glm::ivec2 corner, int size) {
    float sum = 0.f;
    for (int y = corner.y; y < corner.y + size; ++y)
        for (int x = corner.x; x < corner.x + size; ++x) {
            const glm::ivec3 p = image.Pixel(x, y);
            sum += float(p.r + p.g + p.b);
        }
    return sum / float(size * size);
}

testing_support::PngImage Shoot(const std::string& env) {
    const testing_support::TempDir dir;
    const auto run = testing_support::RunOffscreen(PRANKSTER_EXECUTABLE, PRANKSTER_SOURCE_DIR, "--level 1 --frames 120",
                                                   dir.path(), env);
    EXPECT_EQ(run.status, 0) << env;
    return run.image;
}

TEST(CharacterShadowScreenshot, TheCarpetUnderThePlayerIsDarkerThanBesideItOnBothGlFlavours) {
    struct Case {
        const char* gl;
        glm::ivec2 shadow;  // where the player's shadow falls, once the camera has settled
    };
    // Carpet right of the player, clear of every caster's shadow on both paths.
    const glm::ivec2 beside{515, 470};
    const Case cases[] = {
        // The sun shines from the right and from behind: the map's shadow lies left of the player.
        // The map is pinned: left automatic, a loaded machine may already have made it blobs.
        {"PRANKSTER_GLES=0 PRANKSTER_SHADOWS=map", {290, 390}},
        // The blob lies round the feet; automatic shadows are always blobs on GLES.
        {"PRANKSTER_GLES=1", {365, 518}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gl);
        const auto shadowed = Shoot(c.gl);
        const auto plain = Shoot(std::string(c.gl) + " PRANKSTER_SHADOWS=off");  // the later setting wins
        ASSERT_FALSE(shadowed.empty());
        ASSERT_FALSE(plain.empty());
        const float lit = Brightness(shadowed, beside, 20);
        EXPECT_LT(Brightness(shadowed, c.shadow, 20), lit * 0.8f) << "no shadow where the player's falls";
        EXPECT_GT(Brightness(plain, c.shadow, 20), lit * 0.9f) << "the spot is dark without any shadow";
        EXPECT_NEAR(Brightness(plain, beside, 20), lit, 3.f) << "the shadow reached the carpet beside the player";
    }
}

}  // namespace

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/app/demos/UiDemo.h"
#include "tests/support/OffscreenShot.h"
#include "tests/support/TestWorld.h"

using testing_support::TempDir;

#ifdef PRANKSTER_EXECUTABLE
namespace {

// 640x360 with the demo's canvas (720x1280 reference, match 0.5) gives a scale factor of 0.5:
// canvas units are two pixels.
constexpr int kWidth = 640;
constexpr int kHeight = 360;
constexpr float kPixelsPerUnit = 0.5f;

// Pixel at canvas coordinates (origin bottom-left).
glm::ivec3 AtCanvas(const testing_support::PngImage& image, glm::vec2 canvas) {
    return image.Pixel(static_cast<int>(canvas.x * kPixelsPerUnit),
                       image.height - 1 - static_cast<int>(canvas.y * kPixelsPerUnit));
}

glm::ivec3 Bytes(glm::vec4 c) { return glm::ivec3(glm::round(glm::clamp(glm::vec3(c), 0.f, 1.f) * 255.f)); }

}  // namespace

TEST(UiDemoScreenshot, ButtonAndTitleTextHaveTheirColours) {
    TempDir dir;
    const auto run = testing_support::RunOffscreen(PRANKSTER_EXECUTABLE, PRANKSTER_SOURCE_DIR,
                                                   "--demo ui --window 640x360 --frames 30", dir.path());
    ASSERT_EQ(run.status, 0) << "see " << (dir.path() / "log.txt");
    const testing_support::PngImage& image = run.image;
    ASSERT_FALSE(image.empty());
    ASSERT_EQ(image.width, kWidth);
    ASSERT_EQ(image.height, kHeight);

    // Inside the first button, away from its caption: the button's own colour, untouched by the scene.
    const glm::ivec3 seen = AtCanvas(image, eng::UiDemo::kButtonCentre + glm::vec2(-70, -30));
    const glm::ivec3 expected = Bytes(eng::UiDemo::kButtonColor);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(seen[i], expected[i], 2) << "button channel " << i;

    // Somewhere on the title bar the title's yellow shows through the glyphs.
    const glm::ivec3 yellow = Bytes(eng::UiDemo::kTitleTextColor);
    int yellowPixels = 0;
    const int barRows = static_cast<int>(eng::UiDemo::kTitleBarHeight * kPixelsPerUnit);
    for (int y = 0; y < barRows; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const glm::ivec3 p = image.Pixel(x, y);
            if (std::abs(p.x - yellow.x) + std::abs(p.y - yellow.y) + std::abs(p.z - yellow.z) < 12) ++yellowPixels;
        }
    }
    EXPECT_GT(yellowPixels, 40);
    // And the bar itself is dark where there is no text.
    const glm::ivec3 bar = AtCanvas(image, {4, 720 - 4});
    EXPECT_LT(bar.x + bar.y + bar.z, 120);
}
#endif

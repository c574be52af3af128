#include <gtest/gtest.h>

#include <stb_image.h>

#include <cstdlib>
#include <memory>

#include "engine/app/demos/UiDemo.h"
#include "tests/support/TestWorld.h"

using testing_support::TempDir;

#ifdef PRANKSTER_EXECUTABLE
namespace {

// 640x360 with the demo's canvas (720x1280 reference, match 0.5) gives a scale factor of 0.5:
// canvas units are two pixels.
constexpr int kWidth = 640;
constexpr int kHeight = 360;
constexpr float kPixelsPerUnit = 0.5f;

struct Shot {
    int width = 0, height = 0;
    std::unique_ptr<unsigned char, decltype(&stbi_image_free)> pixels{nullptr, &stbi_image_free};
    // Pixel at canvas coordinates (origin bottom-left).
    [[nodiscard]] glm::ivec3 At(glm::vec2 canvas) const {
        const int x = std::clamp(static_cast<int>(canvas.x * kPixelsPerUnit), 0, width - 1);
        const int y = std::clamp(height - 1 - static_cast<int>(canvas.y * kPixelsPerUnit), 0, height - 1);
        const unsigned char* p = pixels.get() + (static_cast<size_t>(y) * size_t(width) + size_t(x)) * 4u;
        return {p[0], p[1], p[2]};
    }
};

glm::ivec3 Bytes(glm::vec4 c) { return glm::ivec3(glm::round(glm::clamp(glm::vec3(c), 0.f, 1.f) * 255.f)); }

}  // namespace

TEST(UiDemoScreenshot, ButtonAndTitleTextHaveTheirColours) {
    TempDir dir;
    const auto shot = dir.path() / "ui.png";
    const std::string command = std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LSAN_OPTIONS=suppressions=") +
                                PRANKSTER_SOURCE_DIR + "/tests/lsan.supp:print_suppressions=0 '" + PRANKSTER_EXECUTABLE +
                                "' --demo ui --window 640x360 --frames 30 --data-dir '" + dir.path().string() +
                                "' --screenshot '" + shot.string() + "' > '" + (dir.path() / "log.txt").string() +
                                "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << "see " << (dir.path() / "log.txt");
    Shot image;
    int channels = 0;
    image.pixels.reset(stbi_load(shot.c_str(), &image.width, &image.height, &channels, 4));
    ASSERT_TRUE(image.pixels);
    ASSERT_EQ(image.width, kWidth);
    ASSERT_EQ(image.height, kHeight);

    // Inside the first button, away from its caption: the button's own colour, untouched by the scene.
    const glm::vec2 button = eng::UiDemo::kButtonCentre + glm::vec2(-70, -30);
    const glm::ivec3 seen = image.At(button);
    const glm::ivec3 expected = Bytes(eng::UiDemo::kButtonColor);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(seen[i], expected[i], 2) << "button channel " << i;

    // Somewhere on the title bar the title's yellow shows through the glyphs.
    const glm::ivec3 yellow = Bytes(eng::UiDemo::kTitleTextColor);
    int yellowPixels = 0;
    const int barTop = 0, barBottom = static_cast<int>(eng::UiDemo::kTitleBarHeight * kPixelsPerUnit);
    for (int y = barTop; y < barBottom; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const unsigned char* p = image.pixels.get() + (static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4u;
            if (std::abs(p[0] - yellow.x) + std::abs(p[1] - yellow.y) + std::abs(p[2] - yellow.z) < 12) ++yellowPixels;
        }
    }
    EXPECT_GT(yellowPixels, 40);
    // And the bar itself is dark where there is no text.
    const glm::ivec3 bar = image.At({4, 720 - 4});
    EXPECT_LT(bar.x + bar.y + bar.z, 120);
}
#endif

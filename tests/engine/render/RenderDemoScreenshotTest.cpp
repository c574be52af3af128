#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/app/demos/RenderDemo.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "tests/support/OffscreenShot.h"
#include "tests/support/TestWorld.h"

using testing_support::TempDir;
using testing_support::TestWorld;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;
// Frame 160 is 2.67 s in: the walker stands deep in the back room, behind the partition.
constexpr int kFrames = 160;

glm::ivec3 Bytes(glm::vec3 c) { return glm::ivec3(glm::round(glm::clamp(c, 0.f, 1.f) * 255.f)); }

void ExpectColour(const glm::ivec3& actual, const glm::ivec3& expected, int tolerance, const char* what) {
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(actual[i], expected[i], tolerance) << what << ": channel " << i << " of (" << actual.x << ", "
                                                     << actual.y << ", " << actual.z << ")";
}

// Runs the real executable on the offscreen driver, as CI does: no display server at all.
class RenderDemoScreenshotTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        eng::Screen::SetSize(kWidth, kHeight);
        // The same scene, built here without a window, gives the camera the test projects with.
        eng::RenderDemo::Build(app());
    }
    void TearDown() override {
        eng::Screen::SetSize(720, 1280);
        TestWorld::TearDown();
    }
    // `env` picks the GL flavour: desktop 3.3 core by default, GLES 3 with PRANKSTER_GLES=1.
    [[nodiscard]] testing_support::OffscreenRun Shoot(const std::string& env) const {
        return testing_support::RunOffscreen(PRANKSTER_EXECUTABLE, PRANKSTER_SOURCE_DIR,
                                             "--demo render --window " + std::to_string(kWidth) + "x" +
                                                 std::to_string(kHeight) + " --frames " + std::to_string(kFrames),
                                             dir.path(), env);
    }
    void CheckPixels(const testing_support::PngImage& image) const;

    TempDir dir;
};

void RenderDemoScreenshotTest::CheckPixels(const testing_support::PngImage& image) const {
    ASSERT_FALSE(image.empty()) << "no PNG was written";
    ASSERT_EQ(image.width, kWidth);
    ASSERT_EQ(image.height, kHeight);
    const eng::Camera* cam = eng::Camera::main();
    ASSERT_NE(cam, nullptr);

    // Above the back wall the camera sees nothing but its background colour.
    ExpectColour(image.AtViewport({0.02f, 0.97f}), Bytes(glm::vec3(eng::RenderDemo::kBackground)), 1, "background");

    // The red crate's top face, lit by the sun from its angle plus the ambient light.
    const glm::vec3 sun = eng::Transform::Euler(eng::RenderDemo::kLightEuler) * glm::vec3(0, 0, 1);
    const float diffuse = std::max(0.f, glm::dot(glm::vec3(0, 1, 0), -sun));
    const glm::vec3 lit = glm::vec3(eng::RenderDemo::kCrateColor) *
                          (eng::RenderDemo::kAmbient + eng::RenderDemo::kLightColor * diffuse);
    const glm::vec3 top = eng::RenderDemo::kCratePosition + glm::vec3(0, eng::RenderDemo::kCrateSize / 2, 0);
    ExpectColour(image.AtViewport(glm::vec2(cam->WorldToViewportPoint(top))), Bytes(lit), 3, "crate top");

    // The interface panel fills the corner rectangle, and the preview camera draws its character,
    // unlit, over it in the middle.
    const glm::vec4 r = eng::RenderDemo::kPreviewRect;
    ExpectColour(image.AtViewport({r.x + r.z / 2, r.y + r.w / 2}), Bytes(glm::vec3(eng::RenderDemo::kPreviewColor)), 1,
                 "preview character");
    ExpectColour(image.AtViewport({r.x + r.z * 0.1f, r.y + r.w * 0.1f}), Bytes(glm::vec3(eng::RenderDemo::kPanelColor)), 1,
                 "interface panel");

    // The partition stands between the camera and the walker, so it is see-through: what shows is
    // mostly the bedroom behind it, far from the wall's own lit colour.
    const glm::vec3 wallFace(-4.75f, 1.6f, eng::RenderDemo::kPartitionZ - 0.1f);
    const glm::vec3 wallLit = glm::vec3(0.8f, 0.72f, 0.62f) *
                              (eng::RenderDemo::kAmbient +
                               eng::RenderDemo::kLightColor * std::max(0.f, glm::dot(glm::vec3(0, 0, -1), -sun)));
    const glm::ivec3 seen = image.AtViewport(glm::vec2(cam->WorldToViewportPoint(wallFace)));
    const glm::ivec3 opaque = Bytes(wallLit);
    const int difference = std::abs(seen.x - opaque.x) + std::abs(seen.y - opaque.y) + std::abs(seen.z - opaque.z);
    EXPECT_GT(difference, 30) << "the partition looks opaque: (" << seen.x << ", " << seen.y << ", " << seen.z << ")";
}

TEST_F(RenderDemoScreenshotTest, KnownPixelsHaveTheSceneColoursOnDesktopGlAndGles) {
    for (const char* env : {"PRANKSTER_GLES=0", "PRANKSTER_GLES=1"}) {
        SCOPED_TRACE(env);
        const auto run = Shoot(env);
        ASSERT_EQ(run.status, 0) << "prankster failed; its log is " << (dir.path() / "log.txt");
        CheckPixels(run.image);
    }
}

}  // namespace

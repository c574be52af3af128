#include <gtest/gtest.h>

#include <string>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "game/debug/ObjectsDemo.h"
#include "tests/game/level/LevelFixture.h"
#include "tests/support/OffscreenShot.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
// 40 frames: the cake's burst is near its widest and the door is swinging.
constexpr int kFrames = 40;

// Runs the real executable offscreen and checks pixels where the same scene, built here, projects
// known objects: the floor, the waiting chair's orange marker and the cake's pink burst.
class ObjectsDemoScreenshotTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        eng::Screen::SetSize(kWidth, kHeight);
        ASSERT_NE(game::ObjectsDemo::Build(app()), nullptr);
    }
    void TearDown() override {
        eng::Screen::SetSize(720, 1280);
        TestWorld::TearDown();
    }
    [[nodiscard]] glm::ivec3 At(const testing_support::PngImage& image, const glm::vec3& world) const {
        return image.AtViewport(glm::vec2(eng::Camera::main()->WorldToViewportPoint(world)));
    }
    testing_support::TempDir dir;
};

TEST_F(ObjectsDemoScreenshotTest, TheRoomShowsTheFloorTheWaitingMarkerAndTheBurstingCake) {
    const auto run = testing_support::RunOffscreen(
        PRANKSTER_EXECUTABLE, PRANKSTER_SOURCE_DIR,
        "--demo objects --window " + std::to_string(kWidth) + "x" + std::to_string(kHeight) + " --frames " +
            std::to_string(kFrames),
        dir.path());
    ASSERT_EQ(run.status, 0) << "prankster failed; its log is " << (dir.path() / "log.txt");
    ASSERT_FALSE(run.image.empty());
    ASSERT_EQ(run.image.width, kWidth);
    ASSERT_NE(eng::Camera::main(), nullptr);

    const float x = game::ObjectsDemo::kColumnX, back = game::ObjectsDemo::kBackRowZ;
    // Bare floor between the rows: the floor's warm beige, lit.
    const glm::ivec3 floor = At(run.image, {-1.15f, 0.f, 1.5f});
    EXPECT_GT(floor.r, 150);
    EXPECT_GT(floor.r, floor.b + 20) << floor.r << " " << floor.g << " " << floor.b;
    // The waiting chair's marker arrow floats above it in the marker's orange.
    const glm::ivec3 marker = At(run.image, {-x, 2.95f, back});
    EXPECT_GT(marker.r, 200);
    EXPECT_LT(marker.b, 120) << marker.r << " " << marker.g << " " << marker.b;
    // The birthday cake bursts in pink above its table.
    const glm::ivec3 burst = At(run.image, {x, 1.55f, back});
    EXPECT_GT(burst.r, 200);
    EXPECT_GT(burst.b, 150) << burst.r << " " << burst.g << " " << burst.b;
}

}  // namespace

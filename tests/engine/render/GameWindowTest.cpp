#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

#include <SDL.h>

#include "engine/app/GameWindow.h"
#include "engine/input/Input.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "tests/support/TestWorld.h"

using testing_support::TestWorld;

namespace {

// Opens a real GL context in this process, so it runs only where a video driver is named:
// tests.cmake registers it on the offscreen driver (with the driver libraries' leak list); the
// plain copy that test discovery registers skips. SDL_VIDEODRIVER=x11 under Xvfb also works.
class GameWindowTest : public TestWorld {
protected:
    void SetUp() override {
        const char* name = std::getenv("SDL_VIDEODRIVER");
        if (!name || !*name) GTEST_SKIP() << "needs SDL_VIDEODRIVER (offscreen, or x11 under Xvfb)";
        driver = name;
        TestWorld::SetUp();
    }
    void TearDown() override {
        eng::Screen::SetSize(720, 1280);
        TestWorld::TearDown();
    }
    std::string driver;
};

TEST_F(GameWindowTest, ResizingAcrossTheSquareTurnsPortraitIntoLandscape) {
    eng::GameWindow window(app());
    ASSERT_TRUE(window.Open(eng::Window::Options{"test", 360, 640, false}));
    EXPECT_EQ(eng::Screen::width(), 360);
    EXPECT_EQ(eng::Screen::height(), 640);
    EXPECT_TRUE(eng::Screen::isPortrait());
    eng::Camera& cam = world().CreateGameObject("Camera").AddComponent<eng::Camera>();
    EXPECT_FLOAT_EQ(cam.aspect(), 360.f / 640.f);

    window.window().Resize(640, 360);
    window.Frame(1.f / 60.f);  // the frame's input phase pumps the resize event
    EXPECT_EQ(eng::Screen::width(), 640);
    EXPECT_EQ(eng::Screen::height(), 360);
    EXPECT_FALSE(eng::Screen::isPortrait());
    EXPECT_FLOAT_EQ(cam.aspect(), 640.f / 360.f);
    // The offscreen driver keeps the surface it was made with; a real window's surface follows
    // the resize, and the renderer then fills the whole new drawable with the camera's background.
    if (driver == "offscreen") return;
    window.Frame(1.f / 60.f);
    const std::vector<uint8_t> pixels = window.renderer()->ReadPixels(640, 360);
    const glm::vec3 bg = glm::vec3(cam.backgroundColor) * 255.f;
    for (const size_t corner : {size_t(0), size_t(639), size_t(640 * 359), size_t(640 * 360 - 1)})
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(pixels[corner * 4 + size_t(c)], bg[c], 1.f) << corner;
}

TEST_F(GameWindowTest, AFixedStepRunSavesItsLastFrameAndStopsWhenAsked) {
    eng::GameWindow window(app());
    ASSERT_TRUE(window.Open(eng::Window::Options{"test", 64, 48, false}));
    testing_support::TempDir dir;
    const auto shot = dir.path() / "last.png";
    EXPECT_TRUE(window.Run(5, true, shot.string()));
    EXPECT_EQ(eng::Time::frameCount(), 5);
    EXPECT_TRUE(std::filesystem::exists(shot));
    // Quitting ends the run at once; a screenshot still comes from the frame that asked.
    std::filesystem::remove(shot);
    app().Quit();
    EXPECT_FALSE(window.Run(5, true, shot.string()));  // no frame ran, so no screenshot
    EXPECT_FALSE(std::filesystem::exists(shot));
}

TEST_F(GameWindowTest, WindowEventsReachTheInputStateAndCloseQuits) {
    eng::GameWindow window(app());
    ASSERT_TRUE(window.Open(eng::Window::Options{"test", 64, 48, false}));
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    key.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    ASSERT_EQ(SDL_PushEvent(&key), 1);
    window.Frame(1.f / 60.f);
    EXPECT_TRUE(eng::Input::BackPressed());
    window.Frame(1.f / 60.f);
    EXPECT_FALSE(eng::Input::BackPressed());  // down for one frame only
    EXPECT_TRUE(eng::Input::GetKey(eng::KeyCode::Escape));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    EXPECT_TRUE(window.Run(-1, true));
    EXPECT_TRUE(app().QuitRequested());
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <string_view>

#include <SDL.h>

#include "engine/app/GameWindow.h"
#include "engine/input/Input.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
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

// Minimising the window sends the game to the background and restoring brings it back: the
// components hear it, once each way; other window events say nothing.
class PauseHeard : public eng::Component {
public:
    void OnApplicationPause(bool paused) override { heard.push_back(paused); }
    std::deque<bool> heard;
};

TEST_F(GameWindowTest, MinimisingAndRestoringTheWindowPauseAndResumeTheGame) {
    eng::GameWindow window(app());
    ASSERT_TRUE(window.Open(eng::Window::Options{"test", 64, 48, false}));
    PauseHeard& ear = world().CreateGameObject("Ear").AddComponent<PauseHeard>();
    window.Frame(1.f / 60.f);
    for (const Uint8 change : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_RESTORED}) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = change;
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }
    window.Frame(1.f / 60.f);
    EXPECT_EQ(ear.heard, (std::deque<bool>{true, false}));
}

}  // namespace

// Merging settled pieces changes how many draws a frame takes, never what it looks like: the same
// scene drawn piece by piece and merged gives the same pixels, also right after a piece moved and
// another was recoloured.
TEST_F(GameWindowTest, MergedDrawingLooksLikeDrawingPieceByPiece) {
    constexpr int kW = 160, kH = 120;
    eng::GameWindow window(app());
    ASSERT_TRUE(window.Open(eng::Window::Options{"test", kW, kH, false}));
    eng::Camera& cam = world().CreateGameObject("Camera").AddComponent<eng::Camera>();
    cam.transform().SetPosition(glm::vec3(0.f, 6.f, -7.f));
    cam.transform().LookAt(glm::vec3(0.f));
    world().CreateGameObject("Sun").AddComponent<eng::Light>().transform().SetRotation(
        eng::Transform::Euler(glm::vec3(50.f, -30.f, 0.f)));
    std::vector<eng::MeshRenderer*> pieces;
    for (int i = 0; i < 12; ++i) {
        eng::GameObject& go = world().CreateGameObject("Piece");
        go.AddComponent<eng::MeshFilter>().SetPrimitive(i % 3 == 0 ? eng::PrimitiveType::Sphere : eng::PrimitiveType::Cube);
        auto& r = go.AddComponent<eng::MeshRenderer>();
        r.material().SetColor(glm::vec4(0.2f + 0.06f * float(i), 0.5f, 0.9f - 0.05f * float(i), 1.f));
        if (i == 5) r.material().SetColor("_EmissionColor", glm::vec4(0.3f, 0.1f, 0.f, 1.f));
        if (i == 7) r.material().SetShader(eng::ShaderKind::Unlit);
        go.transform().SetPosition(glm::vec3(float(i % 4) * 1.6f - 2.4f, 0.f, float(i / 4) * 1.6f - 1.6f));
        go.transform().SetRotation(eng::Transform::Euler(glm::vec3(0.f, 20.f * float(i), 0.f)));
        go.transform().SetLocalScale(glm::vec3(1.f, 0.5f + 0.1f * float(i), 0.8f));
        pieces.push_back(&r);
    }
    eng::Renderer& renderer = *window.renderer();
    // One frame, drawn merged or piece by piece: its pixels and its draw calls.
    const auto shot = [&](bool merged) {
        renderer.SetBatching(merged);
        window.Frame(0.f);
        return std::make_pair(renderer.ReadPixels(kW, kH), renderer.drawCallsLastFrame());
    };
    const auto expectSame = [&](const auto& reference, const auto& merged, const char* when) {
        EXPECT_LT(merged.second, reference.second) << when;
        int worst = 0;
        for (size_t i = 0; i < reference.first.size(); ++i)
            worst = std::max(worst, std::abs(int(reference.first[i]) - int(merged.first[i])));
        EXPECT_LE(worst, 2) << when;
        int lit = 0;
        for (size_t i = 0; i < reference.first.size(); i += 4)
            lit += reference.first[i] + reference.first[i + 1] + reference.first[i + 2] > 60 ? 1 : 0;
        EXPECT_GT(lit, kW * kH / 10) << "the pieces are in view: " << when;
    };
    const auto alone = shot(false);
    shot(true);  // a piece merges once it has stayed put for a frame
    expectSame(alone, shot(true), "all settled");

    // The frame right after the change: the moved and the recoloured piece draw alone beside their
    // rebuilt group.
    pieces[2]->transform().SetPosition(glm::vec3(0.3f, 0.4f, 0.2f));
    pieces[4]->material().SetColor(glm::vec4(1.f, 0.9f, 0.1f, 1.f));
    const auto changed = shot(true);
    expectSame(shot(false), changed, "the frame after a move and a recolour");
}

// The game never runs more than two frames ahead of the GPU, paced by a display or not: after each
// frame, a fence the test placed three frames earlier has passed, since the window waited for the
// frame after it. Without the limit an offscreen run queues frames (and their memory) unbounded.
TEST_F(GameWindowTest, AtMostTwoFramesAreInFlight) {
    eng::GameWindow window(app());
    ASSERT_TRUE(window.Open(eng::Window::Options{"test", 1280, 720, false}));
    ASSERT_NE(window.window().frameFences(), nullptr);
    EXPECT_EQ(window.window().frameFences()->limit(), 2);
    // Forty see-through sheets filling the view: far more drawing for the GPU than work for the CPU,
    // so an unlimited CPU runs ahead.
    eng::Camera& cam = world().CreateGameObject("Camera").AddComponent<eng::Camera>();
    cam.transform().SetPosition(glm::vec3(0.f));
    for (int i = 0; i < 40; ++i) {
        eng::GameObject& go = world().CreateGameObject("Sheet");
        go.AddComponent<eng::MeshFilter>().SetPrimitive(eng::PrimitiveType::Quad);
        auto& r = go.AddComponent<eng::MeshRenderer>();
        r.material().SetTransparent(true);
        r.material().SetColor(glm::vec4(0.1f * float(i % 10), 0.4f, 0.8f, 0.05f));
        go.transform().SetPosition(glm::vec3(0.f, 0.f, 2.f + 0.1f * float(i)));
        go.transform().SetLocalScale(glm::vec3(20.f, 20.f, 1.f));
    }
    std::deque<GLsync> marks;
    int unfinished = 0, mostInFlight = 0;
    for (int frame = 0; frame < 120; ++frame) {
        window.Frame(1.f / 60.f);
        mostInFlight = std::max(mostInFlight, window.window().frameFences()->inFlight());
        marks.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
        if (marks.size() < 4) continue;
        GLint status = 0;
        glGetSynciv(marks.front(), GL_SYNC_STATUS, 1, nullptr, &status);
        unfinished += status != GL_SIGNALED;
        glDeleteSync(marks.front());
        marks.pop_front();
    }
    for (GLsync mark : marks) glDeleteSync(mark);
    EXPECT_EQ(unfinished, 0) << "frames three behind the CPU had not finished drawing";
    EXPECT_LE(mostInFlight, 2);
}

/*
 * Connects an App to an SDL window: events go in through the App's event pump, and drawing happens
 * in a render-phase hook. Open installs both, and the destructor disconnects them before the
 * drawing objects go. Drawing is therefore part of App::Tick, and Frame and Run only add the
 * buffer swap, with Run also handling timing and the final screenshot.
 */
#include "engine/app/GameWindow.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"

namespace eng {
namespace {
constexpr double kPacedFrameSeconds = 1.0 / 60.0;
}

// The shared cell holds this window's address for the render hook, which outlives any direct use
// of the pointer and must be able to tell that the window has gone.
GameWindow::GameWindow(App& owner) : app(owner), self(std::make_shared<GameWindow*>(this)) {}

GameWindow::~GameWindow() {
    *self = nullptr;
    app.SetEventPump({});
    // The panel, overlay and renderer are released here, before the win member is destroyed,
    // because they rely on its GL context.
    debugPanel.reset();
    overlay.reset();
    gl.reset();
}

bool GameWindow::Open(const Window::Options& options) {
    if (!win.Open(options)) return false;
    gl = std::make_unique<Renderer>(win.dialect());
    // PRANKSTER_SHADOWS=map|blobs|off pins the shadows (to compare looks and costs); auto otherwise.
    if (const char* shadows = std::getenv("PRANKSTER_SHADOWS"); shadows && *shadows) {
        if (const auto setting = ShadowSettingNamed(shadows)) gl->SetShadows(*setting);
        else Log::Warning("PRANKSTER_SHADOWS={} is none of auto, map, blobs, off; shadows stay automatic", shadows);
    }
    overlay = std::make_unique<OverlayRenderer>(win.dialect());
    app.SetEventPump([this] { PumpEvents(); });
    // Holds the cell weakly, so the hook does nothing once the cell is gone or has been set to
    // null. A captured this would dangle if the App ticked after the window's end.
    app.AddPhaseHook(FramePhase::Render, [weak = std::weak_ptr<GameWindow*>(self)] {
        const auto alive = weak.lock();
        if (!alive || !*alive) return;
        (*alive)->Draw();
    });
    return true;
}

void GameWindow::Draw() {
    const int w = win.drawableWidth(), h = win.drawableHeight();
    // The interface's layout and draw list are built in the App's render phase; this draws them.
    gl->Render(w, h, [this, w, h] { overlay->Render(UiSystem::DrawList(), w, h); });
    // Last, over cameras that draw over the interface too; the toolkit restores the GL state it changes.
    if (debugPanel) debugPanel->Draw();
}

bool GameWindow::AddDebugOverlay(std::function<void()> content, bool startShown) {
    if (!win.isOpen()) return false;
    debugPanel = std::make_unique<DebugOverlay>(win, std::move(content));
    debugPanel->SetShown(startShown);
    return true;
}

void GameWindow::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        win.HandleEvent(event);
        if (event.type == SDL_QUIT) app.Quit();
        // Tests whether there is a value, not what it is: a restore yields false and must still be
        // sent, as the end of the pause.
        if (const std::optional<bool> background = BackgroundChange(event)) app.world().SendApplicationPause(*background);
        // Events the panel takes never reach Input. The window, quit and pause handling above come
        // first, so they see every event regardless.
        if (debugPanel && debugPanel->HandleEvent(event)) continue;
        Input::HandleSdlEvent(event);
    }
}

std::optional<bool> GameWindow::BackgroundChange(const SDL_Event& event) {
    if (event.type != SDL_WINDOWEVENT) return std::nullopt;
    if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) return true;
    if (event.window.event == SDL_WINDOWEVENT_RESTORED) return false;
    return std::nullopt;
}

void GameWindow::Frame(float delta) {
    app.Tick(delta);
    win.Swap();
}

bool GameWindow::SaveScreenshot(const std::string& path) const {
    return gl && gl->SaveScreenshot(path, win.drawableWidth(), win.drawableHeight());
}

bool GameWindow::Run(int frames, bool fixedStep, const std::string& screenshotPath) {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    uint64_t last = SDL_GetPerformanceCounter();
    bool taken = false;
    bool screenshotOk = true;
    for (int i = 0; (frames < 0 || i < frames) && !app.QuitRequested(); ++i) {
        float delta = app.options().fixedFrameDelta;
        const uint64_t start = SDL_GetPerformanceCounter();
        // Measured from frame start to frame start, so it includes the swap and the delay. The
        // first frame has no predecessor and uses the fixed delta.
        if (!fixedStep && i > 0) delta = static_cast<float>(static_cast<double>(start - last) / frequency);
        last = start;
        app.Tick(delta);
        // The back buffer is only defined until the swap: read the last frame before presenting it.
        if (!screenshotPath.empty() && (i == frames - 1 || app.QuitRequested())) {
            // With frames = 3 this is the frame with i = 2. With a negative count only a quit
            // requested during the tick leads here.
            taken = true;
            screenshotOk = SaveScreenshot(screenshotPath);
        }
        win.Swap();
        // The cap holds even with vsync: some drivers accept a swap interval and never wait.
        if (fixedStep) continue;
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
        // A frame that took 10 ms has about 6.67 ms left and waits 6, since the cast drops the
        // fraction.
        if (spent < kPacedFrameSeconds) SDL_Delay(static_cast<uint32_t>((kPacedFrameSeconds - spent) * 1000.0));
    }
    // Reached when the loop never ran, through a count of 0 or an earlier quit.
    if (!screenshotPath.empty() && !taken) {
        Log::Error("No frame was drawn, so no screenshot was saved to {}", screenshotPath);
        return false;
    }
    return screenshotOk;
}

}  // namespace eng

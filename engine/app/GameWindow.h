#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/app/DebugOverlay.h"
#include "engine/render/OverlayRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace eng {

class App;

// A windowed run of an App: opens the window, pumps its events into the input state at the start
// of every frame, draws in the App's render phase and paces frames to real time (the display's
// vsync where it has one, and never faster than 60 frames a second, the game's target). A fixed-step run
// (screenshots, benchmarks) skips the pacing and advances the App by its fixed frame delta, so the
// frames it draws are the same on every machine. Destroy it before the App.
class GameWindow {
public:
    explicit GameWindow(App& app);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // False when no window or GL context could be had (the reason is logged).
    [[nodiscard]] bool Open(const Window::Options& options);
    // Runs frames until the App quits or `frames` have run (negative: no limit). With a screenshot
    // path, the last frame drawn is saved there as PNG. False when the screenshot failed.
    bool Run(int frames, bool fixedStep, const std::string& screenshotPath = {});
    // One frame of `delta` seconds, drawn and presented.
    void Frame(float delta);
    [[nodiscard]] bool SaveScreenshot(const std::string& path) const;
    // Puts the testers' panel over this window after Open: `content` draws its widgets, F1 shows
    // and hides it, and it starts shown when `startShown`. False when the window is not open.
    bool AddDebugOverlay(std::function<void()> content, bool startShown);
    // The panel, or none when this window has none.
    [[nodiscard]] DebugOverlay* debugOverlay() { return debugPanel.get(); }

    [[nodiscard]] Window& window() { return win; }

    // Whether a window event sends the game to the background (true: minimised) or brings it back
    // (false: restored); none for any other event. The components hear it as OnApplicationPause.
    [[nodiscard]] static std::optional<bool> BackgroundChange(const SDL_Event& event);
    [[nodiscard]] Renderer* renderer() { return gl.get(); }

private:
    void PumpEvents();
    void Draw();

    App& app;
    Window win;
    std::unique_ptr<Renderer> gl;
    std::unique_ptr<OverlayRenderer> overlay;
    std::unique_ptr<DebugOverlay> debugPanel;  // made inside the GL context, released before it
    // Hooks the App keeps after this window is gone read this and do nothing.
    std::shared_ptr<GameWindow*> self;
};

}  // namespace eng

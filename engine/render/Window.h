#pragma once
#include <memory>
#include <string>

#include "engine/render/FrameFences.h"
#include "engine/render/GlProgram.h"

struct SDL_Window;
union SDL_Event;

namespace eng {

// The game's one window and its GL context. On a desktop it is a resizable SDL window; with
// SDL_VIDEODRIVER=offscreen it is a pbuffer through EGL that needs no display server (CI
// screenshots). The drawable size is reported to Screen at creation and on every resize, so
// portrait and landscape follow the window's shape. Every swap is fenced: at most two frames are
// ever in flight, paced by a display or not, so an offscreen run's memory stays flat.
class Window {
public:
    struct Options {
        std::string title = "Prankster";
        int width = 720;
        int height = 1280;
        bool vsync = true;
    };

    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // False (with the reason logged) when no window or no GL 3.3 / GLES 3.0 context can be had.
    [[nodiscard]] bool Open(const Options& options);
    [[nodiscard]] bool isOpen() const { return window != nullptr; }
    // Window events that change the drawable (resize); other events are the caller's.
    void HandleEvent(const SDL_Event& event);
    // Presents the frame, then waits while more than two frames are unfinished.
    void Swap();
    // Asks for a new size; the drawable (and Screen) follow when the resize event arrives.
    void Resize(int newWidth, int newHeight);

    [[nodiscard]] int drawableWidth() const { return width; }
    [[nodiscard]] int drawableHeight() const { return height; }
    [[nodiscard]] GlslDialect dialect() const { return glsl; }
    // Whether buffer swaps wait for the display; otherwise the caller paces frames itself.
    [[nodiscard]] bool hasVsync() const { return vsyncOn; }
    // The frames in flight; none before Open.
    [[nodiscard]] const FrameFences* frameFences() const { return fences.get(); }
    // The SDL window and its GL context, for the app layer's own drawing over the game (the
    // testers' panel); none before Open.
    [[nodiscard]] SDL_Window* sdlWindow() const { return window; }
    [[nodiscard]] void* glContext() const { return context; }

private:
    bool CreateContext(bool gles);
    void RefreshSize();

    SDL_Window* window = nullptr;
    void* context = nullptr;
    std::unique_ptr<FrameFences> fences;  // made and released inside the context
    int width = 0;
    int height = 0;
    GlslDialect glsl = GlslDialect::Core330;
    bool vsyncOn = false;
    bool ownsVideo = false;
};

}  // namespace eng

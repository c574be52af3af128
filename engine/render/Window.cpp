/*
 * Opens the SDL window and its GL context, keeps Screen told of the drawable size and presents
 * frames. Open runs in a fixed order: video subsystem, GL library, framebuffer attributes, window,
 * context, then the fences and swap interval that need a current context. When a step fails, what
 * was already made stays in the members for the destructor to release.
 */
#include "engine/render/Window.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"

namespace eng {

Window::~Window() {
    // The fences go first because they must be released while their context still exists.
    fences.reset();
    if (context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context));
    if (window) SDL_DestroyWindow(window);
    // The GL library loaded in Open stays loaded until exit: unloading it makes the driver's own
    // leftovers unattributable in leak reports.
    if (ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// SDL reads these attributes when the context is created, so a second call simply overwrites what
// a failed first one asked for. The dialect is recorded on success alone.
bool Window::CreateContext(bool gles) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
    context = SDL_GL_CreateContext(window);
    if (!context) return false;
    glsl = gles ? GlslDialect::Es300 : GlslDialect::Core330;
    return true;
}

bool Window::Open(const Options& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error("No window can be opened: {}", SDL_GetError());
        return false;
    }
    ownsVideo = true;
    if (SDL_GL_LoadLibrary(nullptr) != 0) {
        Log::Error("No OpenGL library: {}", SDL_GetError());
        return false;
    }
    // Set before the window is created, since SDL chooses the window's pixel format from them at
    // that point.
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                              options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        Log::Error("No window can be opened: {}", SDL_GetError());
        return false;
    }
    // Desktop GL 3.3 core first; a GLES 3.0 context (phones, some embedded drivers) otherwise.
    // PRANKSTER_GLES=1 asks for GLES first, to try the phone path on a desktop.
    const char* wantGles = std::getenv("PRANKSTER_GLES");
    const bool glesFirst = wantGles && std::string_view(wantGles) == "1";
    // The second attempt runs only when the first fails: normally core 3.3, then ES 3.0.
    if (!CreateContext(glesFirst) && !CreateContext(!glesFirst)) {
        Log::Error("No OpenGL 3.3 or GLES 3.0 context: {}", SDL_GetError());
        return false;
    }
    SDL_GL_MakeCurrent(window, static_cast<SDL_GLContext>(context));
    fences = std::make_unique<FrameFences>();
    // Offscreen swaps never wait for a display, whatever the swap interval says.
    const bool offscreen = std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
    // Records what was obtained, not what was asked for: a driver that refuses the interval leaves
    // this false.
    vsyncOn = options.vsync && !offscreen && SDL_GL_SetSwapInterval(1) == 0;
    RefreshSize();
    if (offscreen && !std::getenv("SDL_VIDEODRIVER"))
        Log::Warning("No display was found; frames are drawn offscreen and nobody sees them");
    Log::Info("Window {}x{} on the '{}' video driver ({})", width, height, SDL_GetCurrentVideoDriver(),
              reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    return true;
}

void Window::RefreshSize() {
    // The drawable is measured in pixels and can exceed the window size on high-DPI displays: at a
    // scale of 2, a 720x1280 window gives 1440x2560.
    SDL_GL_GetDrawableSize(window, &width, &height);
    Screen::SetSize(width, height);
}

void Window::HandleEvent(const SDL_Event& event) {
    // SDL sends SIZE_CHANGED for resizes made by the user and by SDL_SetWindowSize, so Resize ends
    // up here as well.
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) RefreshSize();
}

void Window::Swap() {
    SDL_GL_SwapWindow(window);
    if (fences) fences->EndFrame();
}

void Window::Resize(int newWidth, int newHeight) { SDL_SetWindowSize(window, newWidth, newHeight); }

}  // namespace eng

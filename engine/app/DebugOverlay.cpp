#include "engine/app/DebugOverlay.h"

#include <SDL.h>
#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include <utility>

namespace eng {
namespace {

const char* ShaderVersion(GlslDialect dialect) {
    return dialect == GlslDialect::Es300 ? "#version 300 es" : "#version 330 core";
}

bool IsPointerEvent(Uint32 type) {
    return type == SDL_MOUSEMOTION || type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP ||
           type == SDL_MOUSEWHEEL || type == SDL_FINGERDOWN || type == SDL_FINGERUP || type == SDL_FINGERMOTION;
}

bool IsKeyboardEvent(Uint32 type) { return type == SDL_KEYDOWN || type == SDL_KEYUP || type == SDL_TEXTINPUT; }

}  // namespace

DebugOverlay::DebugOverlay(Window& window, std::function<void()> drawContent) : content(std::move(drawContent)) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    // Testers' choices of layout are not worth a file in the player's working folder.
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(window.sdlWindow(), window.glContext());
    ImGui_ImplOpenGL3_Init(ShaderVersion(window.dialect()));
}

DebugOverlay::~DebugOverlay() {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool DebugOverlay::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN && event.key.keysym.scancode == SDL_SCANCODE_F1 && event.key.repeat == 0) {
        DebugPanelSwitch::Toggle();
        return true;
    }
    // The toolkit follows the pointer even while hidden, so it knows where it is when shown.
    ImGui_ImplSDL2_ProcessEvent(&event);
    return isShown() && WantsEvent(event);
}

bool DebugOverlay::WantsEvent(const SDL_Event& event) const {
    const ImGuiIO& io = ImGui::GetIO();
    // A release always reaches the game too, so a press it saw never stays held.
    if (event.type == SDL_MOUSEBUTTONUP || event.type == SDL_FINGERUP || event.type == SDL_KEYUP) return false;
    if (IsPointerEvent(event.type)) return io.WantCaptureMouse;
    if (IsKeyboardEvent(event.type)) return io.WantCaptureKeyboard;
    return false;
}

void DebugOverlay::Draw() {
    if (!isShown() || !content) return;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    content();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace eng

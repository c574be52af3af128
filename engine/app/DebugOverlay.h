#pragma once
#include <functional>

#include "engine/app/DebugPanelSwitch.h"
#include "engine/render/Window.h"

union SDL_Event;

namespace eng {

// The testers' panel over the game: an immediate-mode window drawn after the interface, in a
// windowed run only (a windowless run never creates one, so it has no GL and no panel). F1 shows
// and hides it; while it is shown and the pointer or keyboard is over it, those events are the
// panel's and the game does not see them. What it shows is the program's: `content` runs between
// the toolkit's frame begin and end, every drawn frame the panel is shown. It keeps no settings
// file. One per window; destroy it before the window.
class DebugOverlay {
public:
    DebugOverlay(Window& window, std::function<void()> content);
    ~DebugOverlay();
    DebugOverlay(const DebugOverlay&) = delete;
    DebugOverlay& operator=(const DebugOverlay&) = delete;

    // True when the event was the panel's (F1, or input aimed at the shown panel).
    bool HandleEvent(const SDL_Event& event);
    // Draws the panel over the current frame when it is shown.
    void Draw();

    // The shown state is the App's DebugPanelSwitch, so what else flips it shows or hides this.
    void SetShown(bool value) { DebugPanelSwitch::SetShown(value); }
    [[nodiscard]] bool isShown() const { return DebugPanelSwitch::IsShown(); }

private:
    [[nodiscard]] bool WantsEvent(const SDL_Event& event) const;

    std::function<void()> content;
};

}  // namespace eng

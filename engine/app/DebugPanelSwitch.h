#pragma once

namespace eng {

// Whether the testers' panel is shown, as one switch for everyone who flips it: F1 in the window's
// overlay (DebugOverlay) and the game's own gestures (the menu's hidden corner). It is state of
// the current App, so a run without a window keeps the switch too, with no panel to show.
class DebugPanelSwitch {
public:
    // The state behind the switch, one per App.
    struct State {
        bool shown = false;
    };

    [[nodiscard]] static bool IsShown();
    static void SetShown(bool shown);
    static void Toggle() { SetShown(!IsShown()); }

    DebugPanelSwitch() = delete;
};

}  // namespace eng

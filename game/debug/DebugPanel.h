#pragma once
#include "game/debug/DebugActions.h"

namespace game {

// The testers' panel: the widgets over DebugActions (level jump and unlocks, coins, game speed,
// win or lose at once, the enemy's state and anger, skins and pets, the marketing mode). It only
// draws; every button calls one action. The window's overlay calls Draw inside a toolkit frame
// (eng::DebugOverlay), so it exists only in a windowed run with the panel enabled. Main thread only.
class DebugPanel {
public:
    // Where the panel opens and how large, in pixels from the window's top-left corner.
    static constexpr float kLeft = 8.f, kTop = 8.f, kWidth = 330.f, kHeight = 460.f;

    static void Draw();

    DebugPanel() = delete;

private:
    static void DrawLevels(const DebugActions::Snapshot& s);
    static void DrawEconomy(const DebugActions::Snapshot& s);
    static void DrawPlay(const DebugActions::Snapshot& s);
    static void DrawSkins(const DebugActions::Snapshot& s);
};

}  // namespace game
